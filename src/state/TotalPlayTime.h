#pragma once

#include <cstdint>

namespace Game::Core {

// Whole seconds played over every run of the game, counted on game time (scaled). Each reading
// adds the whole seconds since the previous one and drops the fraction, so two readings within
// one second add nothing the second time.
class TotalPlayTime {
public:
    explicit TotalPlayTime(std::int64_t time) : Time(time) {}

    // Adds the game time since the last call (the first call of a run adds the time since the
    // start) and returns the total.
    std::int64_t GetTime();

    std::int64_t Time;

private:
    float _lastUpdateTime = 0.0f;
};

} // namespace Game::Core
