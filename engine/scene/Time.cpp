/*
 * Answers clock readings and settings from the current Runtime's time record, which is looked up
 * afresh on each call, so nothing is cached here. With no current runtime the readings are zero
 * and the setters do nothing, so a setting made then is lost. Time scale, fixed step and vertical
 * sync count are clamped on the way in; frame rate and quality level are stored as given.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

// A fixed step below this would make every frame run the maximum number of physics steps.
constexpr float MinFixedDeltaTime = 0.0001f;

} // namespace

float Time::DeltaTime() {
    const Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return 0.0f;
    }
    // Switching on the flag lets the same "speed times DeltaTime" code work in both kinds of
    // update.
    return runtime->_time.InFixedStep ? runtime->_time.FixedDeltaTime : runtime->_time.DeltaTime;
}

float Time::UnscaledDeltaTime() {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->_time.UnscaledDeltaTime : 0.0f;
}

double Time::TimeSinceStart() {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->_time.TimeSinceStart : 0.0;
}

double Time::UnscaledTime() {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->_time.UnscaledTime : 0.0;
}

double Time::RealtimeSinceStartup() {
    const Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return 0.0;
    }
    // Without a clock function the reading falls back to the frame's own time, so it does not move
    // within a frame.
    return runtime->_realtimeSource != nullptr ? runtime->_realtimeSource() : runtime->_time.UnscaledTime;
}

std::int64_t Time::FrameCount() {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->_time.FrameCount : 0;
}

float Time::TimeScale() {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->_time.TimeScale : 0.0f;
}

void Time::SetTimeScale(float scale) {
    if (Runtime* runtime = Runtime::Current()) {
        // Game time can stop but not run backwards. The order of the arguments matters: std::max
        // returns the first when the comparison fails, so NaN also becomes 0.
        runtime->_time.TimeScale = std::max(0.0f, scale);
    }
}

float Time::FixedDeltaTime() {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->_time.FixedDeltaTime : 0.0f;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (Runtime* runtime = Runtime::Current()) {
        // A step of 0, a negative one or NaN is stored as 0.0001 s.
        runtime->_time.FixedDeltaTime = std::max(MinFixedDeltaTime, seconds);
    }
}

int Time::TargetFrameRate() {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->_time.TargetFrameRate : 0;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    if (Runtime* runtime = Runtime::Current()) {
        // Not clamped, because -1 is a meaningful setting.
        runtime->_time.TargetFrameRate = framesPerSecond;
    }
}

int Time::VSyncCount() {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->_time.VSyncCount : 0;
}

void Time::SetVSyncCount(int count) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->_time.VSyncCount = std::max(0, count);
    }
}

int Time::QualityLevel() {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->_time.QualityLevel : 0;
}

void Time::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    // Headless there is nothing expensive to apply; a window backend reads the level each frame.
    if (Runtime* runtime = Runtime::Current()) {
        runtime->_time.QualityLevel = level;
    }
}

} // namespace Engine
