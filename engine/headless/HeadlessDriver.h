#pragma once

#include "engine/core/Clock.h"
#include "engine/math/UiRect.h"
#include "engine/scene/Runtime.h"

namespace Engine {

// Runs the engine without a window or audio: each Step is one frame with a chosen delta,
// run as fast as the machine allows, and the fake wall clock moves with the frames. Tests
// and headless simulation use it. The screen (Engine::Screen) is 720 x 1280 pixels, all of it
// safe, until the test says otherwise.
class HeadlessDriver {
public:
    explicit HeadlessDriver(DateTime utcStart = DateTime::FromDate(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc),
                            std::int64_t utcOffsetSeconds = 0);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    Runtime& GetRuntime() { return _runtime; }
    SceneManager& Scenes() { return _runtime.Scenes(); }
    FakeClock& Clock() { return _clock; }

    // One frame of `deltaSeconds` real time; the fake clock advances by the same amount first.
    void Step(double deltaSeconds = 1.0 / 60.0);
    // StepFrames and RunFor stop early after a frame in which Application::Quit was called.
    void StepFrames(int frames, double deltaSeconds = 1.0 / 60.0);
    // Steps frames of `deltaSeconds` until at least `seconds` of real time have passed.
    void RunFor(double seconds, double deltaSeconds = 1.0 / 60.0);

    // Reports an application pause or resume, as a phone's operating system would.
    void Pause(bool paused);
    void Focus(bool focused);

    // The screen size Screen reports (pixels); the whole screen becomes the safe area.
    void SetScreenSize(int width, int height);
    // A phone's notch or system bars: the part of the screen left safe, in pixels from the
    // bottom-left corner.
    void SetSafeArea(UiRect area);

private:
    FakeClock _clock;
    ScopedClock _clockScope;
    double _realtime = 0.0;
    // The part of a tick the fake clock still owes, so that 1/60 s frames do not drift.
    double _pendingTicks = 0.0;
    Runtime _runtime;
};

} // namespace Engine
