#pragma once

namespace Zelt::Common::Extensions {

// A two-component int vector read from text. It stands in until the engine has its own
// vector type, and should then give way to it.
struct Vector2IntValue {
    int X = 0;
    int Y = 0;

    friend bool operator==(const Vector2IntValue&, const Vector2IntValue&) = default;
};

} // namespace Zelt::Common::Extensions
