/*
 * Gives out the time through one global pointer to the current clock, with a SystemClock standing
 * in while it is null. Now() takes both the UTC time and the offset from the same clock, so
 * replacing it changes both. ScopedClock objects each restore the pointer they found, so nested
 * ones must end in reverse order.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine {

namespace {

Clock* g_current = nullptr;

SystemClock& TheSystemClock() {
    static SystemClock clock;
    return clock;
}

} // namespace

DateTime Clock::Now() const {
    const DateTime utc = UtcNow();
    return DateTime(utc.Ticks() + UtcOffsetSeconds(utc) * DateTime::TicksPerSecond, DateTimeKind::Local);
}

Clock& Clock::Current() { return g_current != nullptr ? *g_current : TheSystemClock(); }

void Clock::SetCurrent(Clock* clock) { g_current = clock; }

DateTime SystemClock::UtcNow() const {
    using namespace std::chrono;
    // A tick is 100 ns, hence the division below.
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch / 100, DateTimeKind::Utc);
}

std::int64_t SystemClock::UtcOffsetSeconds(DateTime utc) const {
    const std::time_t t = static_cast<std::time_t>((utc.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond);
    std::tm local{};
    // The offset includes daylight saving at that moment; a failed conversion falls back to UTC.
    if (localtime_r(&t, &local) == nullptr) {
        return 0;
    }
    return local.tm_gmtoff;
}

FakeClock::FakeClock(DateTime utcNow, std::int64_t utcOffsetSeconds)
    : _utcNow(utcNow.Ticks(), DateTimeKind::Utc), _utcOffsetSeconds(utcOffsetSeconds) {}

ScopedClock::ScopedClock(Clock& clock) : _previous(g_current) { Clock::SetCurrent(&clock); }

ScopedClock::~ScopedClock() { Clock::SetCurrent(_previous); }

} // namespace Engine
