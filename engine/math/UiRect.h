#pragma once

#include <algorithm>

#include "engine/math/Vector2.h"

namespace Engine {

// An axis-aligned rectangle in canvas units. Canvas space has its origin at the bottom-left
// corner of the canvas and y pointing up, so (x, y) is the bottom-left corner of the rectangle.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr UiRect() = default;
    constexpr UiRect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }

    // Edges count as inside: a tap exactly on the border of two touching buttons hits the
    // one on top, not neither.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

    // The overlap of two rectangles; empty (zero size, placed at the nearest corner) when apart.
    static constexpr UiRect Intersect(UiRect a, UiRect b) {
        const float x0 = std::max(a.x, b.x);
        const float y0 = std::max(a.y, b.y);
        const float x1 = std::max(x0, std::min(a.XMax(), b.XMax()));
        const float y1 = std::max(y0, std::min(a.YMax(), b.YMax()));
        return {x0, y0, x1 - x0, y1 - y0};
    }

    constexpr bool operator==(const UiRect&) const = default;
};

} // namespace Engine
