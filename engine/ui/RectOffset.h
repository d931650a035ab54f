#pragma once

namespace Engine {

// Insets from the four edges of a rectangle, in canvas units (padding of layout groups, the
// clipping insets of a mask).
struct RectOffset {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    constexpr float Horizontal() const { return Left + Right; }
    constexpr float Vertical() const { return Top + Bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

} // namespace Engine
