#pragma once

#include <cstdint>

namespace Engine {

// A seedable uniform generator (xoshiro256**). Its results depend on nothing but its seed, never
// on the standard library, so a seeded run replays the same on every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull);

    void Seed(std::uint64_t seed);

    // A uniform integer in [min, max). Returns min when max <= min.
    int Range(int min, int max);
    // A uniform float in [min, max], both ends included.
    float Range(float min, float max);
    // A uniform double in [0, 1).
    double NextDouble();
    std::uint64_t NextUInt64();

    // The game's shared generator.
    static Random& Shared();

private:
    std::uint64_t _state[4];
};

} // namespace Engine
