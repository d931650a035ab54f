#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace Engine {

// The wall clock and the time zone. Game code reads the time through Clock::Current(),
// so tests and headless runs can replace it with a FakeClock.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    // Seconds to add to a UTC moment to get the local time then.
    virtual std::int64_t UtcOffsetSeconds(DateTime utc) const = 0;

    DateTime Now() const;

    static Clock& Current();
    // Installs a clock (not owned; it must outlive its use). nullptr restores the system clock.
    static void SetCurrent(Clock* clock);
};

// The machine's real clock and time zone.
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    std::int64_t UtcOffsetSeconds(DateTime utc) const override;
};

// A clock that moves only when told to, with a fixed time zone offset.
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime utcNow = DateTime::FromDate(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc),
                       std::int64_t utcOffsetSeconds = 0);

    DateTime UtcNow() const override { return _utcNow; }
    std::int64_t UtcOffsetSeconds(DateTime) const override { return _utcOffsetSeconds; }

    void SetUtcNow(DateTime utcNow) { _utcNow = DateTime(utcNow.Ticks(), DateTimeKind::Utc); }
    void SetUtcOffsetSeconds(std::int64_t seconds) { _utcOffsetSeconds = seconds; }
    void Advance(double seconds) { _utcNow = _utcNow.AddSeconds(seconds); }

private:
    DateTime _utcNow;
    std::int64_t _utcOffsetSeconds;
};

// Installs a clock for the lifetime of this object, then puts the previous one back.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* _previous;
};

} // namespace Engine
