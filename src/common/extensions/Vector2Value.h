#pragma once

namespace Zelt::Common::Extensions {

// A two-component float vector read from text. It stands in until the engine has its own
// vector type, and should then give way to it.
struct Vector2Value {
    float X = 0.0f;
    float Y = 0.0f;

    friend bool operator==(const Vector2Value&, const Vector2Value&) = default;
};

} // namespace Zelt::Common::Extensions
