#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine {

// How a tween spends its time: maps the linear progress t in [0, 1] to the eased progress.
// Every curve starts at exactly 0 and ends at exactly 1.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    // What a tween uses unless told otherwise: fast at first, settling at the end, which suits
    // most movement and fading of the interface.
    Default = OutQuad,
};

namespace Easing {

constexpr float Linear(float t) { return t; }

constexpr float InQuad(float t) { return t * t; }

constexpr float OutQuad(float t) { return t * (2.0f - t); }

// Quadratic in for the first half, mirrored for the second; the halves meet at (0.5, 0.5).
constexpr float InOutQuad(float t) {
    if (t < 0.5f) {
        return 2.0f * t * t;
    }
    const float u = 1.0f - t;
    return 1.0f - 2.0f * u * u;
}

// The end points are set exactly: cos and sin of pi / 2 are not exactly 0 and 1 in floats.
inline float InSine(float t) {
    if (t >= 1.0f) {
        return 1.0f;
    }
    return 1.0f - std::cos(t * std::numbers::pi_v<float> * 0.5f);
}

inline float OutSine(float t) {
    if (t >= 1.0f) {
        return 1.0f;
    }
    return std::sin(t * std::numbers::pi_v<float> * 0.5f);
}

inline float InOutSine(float t) {
    if (t >= 1.0f) {
        return 1.0f;
    }
    return 0.5f * (1.0f - std::cos(t * std::numbers::pi_v<float>));
}

inline float Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return Linear(t);
    case Ease::InQuad:
        return InQuad(t);
    case Ease::OutQuad:
        return OutQuad(t);
    case Ease::InOutQuad:
        return InOutQuad(t);
    case Ease::InSine:
        return InSine(t);
    case Ease::OutSine:
        return OutSine(t);
    case Ease::InOutSine:
        return InOutSine(t);
    }
    return t;
}

} // namespace Easing

} // namespace Engine
