#include "engine/headless/HeadlessDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"

namespace Engine {

HeadlessDriver::HeadlessDriver(DateTime utcStart, std::int64_t utcOffsetSeconds)
    : _clock(utcStart, utcOffsetSeconds), _clockScope(_clock) {
    // Each driver starts on the default screen, whatever an earlier one was set to.
    Screen::Reset();
}

HeadlessDriver::~HeadlessDriver() = default;

void HeadlessDriver::Step(double deltaSeconds) {
    const double ticks = deltaSeconds * static_cast<double>(DateTime::TicksPerSecond) + _pendingTicks;
    const double whole = std::floor(ticks + 0.5);
    _pendingTicks = ticks - whole;
    _clock.SetUtcNow(_clock.UtcNow().AddTicks(static_cast<std::int64_t>(whole)));
    _realtime += deltaSeconds;
    _runtime.Frame(deltaSeconds);
}

void HeadlessDriver::StepFrames(int frames, double deltaSeconds) {
    // Like a window backend, stops after the frame in which the game asked to quit.
    for (int i = 0; i < frames && !Application::IsQuitRequested(); ++i) {
        Step(deltaSeconds);
    }
}

void HeadlessDriver::RunFor(double seconds, double deltaSeconds) {
    if (!(deltaSeconds > 0.0)) {
        throw ArgumentError("The frame delta must be positive.");
    }
    // Counted up front, so that rounding in a sum of deltas never adds a frame.
    const double frames = std::ceil(seconds / deltaSeconds - 1e-9);
    if (frames > 0.0) {
        StepFrames(static_cast<int>(std::min(frames, static_cast<double>(std::numeric_limits<int>::max()))),
                   deltaSeconds);
    }
}

void HeadlessDriver::Pause(bool paused) { Application::NotifyPause(paused); }

void HeadlessDriver::Focus(bool focused) { Application::NotifyFocus(focused); }

void HeadlessDriver::SetScreenSize(int width, int height) { Screen::SetSize(width, height); }

void HeadlessDriver::SetSafeArea(UiRect area) { Screen::SetSafeArea(area); }

} // namespace Engine
