#pragma once

#include <cstdint>

namespace Zelt::Time::Timer::Data {

// A saved wall-clock period. The dates are file times (100-nanosecond intervals since
// 1601-01-01 00:00 UTC), so a save stays right when the device changes time zone; 0 means unset.
struct TimerData {
    bool IsActive = false;
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;

    friend bool operator==(const TimerData&, const TimerData&) = default;
};

} // namespace Zelt::Time::Timer::Data
