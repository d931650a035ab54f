#pragma once

namespace Zelt::Time::Timer::Data {

// A game-time countdown as a plain record (seconds).
struct ProgressTimerData {
    bool IsActive = false;
    double TargetTime = 0.0;
    double LeftTime = 0.0;

    friend bool operator==(const ProgressTimerData&, const ProgressTimerData&) = default;
};

} // namespace Zelt::Time::Timer::Data
