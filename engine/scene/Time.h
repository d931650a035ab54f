#pragma once

#include <cstdint>

namespace Engine {

// The frame loop's clocks, as the running Runtime keeps them. Read-only for game code except
// for the settings (time scale, fixed step, frame rate). Without a running Runtime every
// reading is 0.
class Time {
public:
    // Seconds of game time (scaled) the current frame covers. Inside FixedUpdate: the fixed step.
    static float DeltaTime();
    // Seconds of real time the current frame covers.
    static float UnscaledDeltaTime();
    // Game time (scaled) since the runtime started, at the start of this frame.
    static double TimeSinceStart();
    // Real time since the runtime started, at the start of this frame.
    static double UnscaledTime();
    // Real time since the runtime started, now (moves within a frame on a real clock).
    static double RealtimeSinceStartup();
    // Frames started since the runtime started (the first frame is 1).
    static std::int64_t FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);
    // The length of one physics step (default 0.02 s).
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // The frame rate the window backend aims for; -1 for as fast as possible.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Vertical synchronisation: 0 off, 1 every refresh.
    static int VSyncCount();
    static void SetVSyncCount(int count);
    // The rendering quality preset in force.
    static int QualityLevel();
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
};

} // namespace Engine
