#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Lines, wire boxes and small text labels in world space, for looking at what the game does.
// Off by default; while off every call returns at once. What is drawn lasts for the frame it
// was drawn in: the first primitive of a new frame (Time::FrameCount) clears the old ones, and
// the world renderer only draws the current frame's. Lines and labels are drawn over the
// shapes, without a depth test, so that they are never hidden.
class DebugDraw {
public:
    struct LineItem {
        Vector3 From;
        Vector3 To;
        Color LineColor;
    };
    struct LabelItem {
        Vector3 Position;
        std::size_t Offset = 0;
        std::size_t Length = 0;
        Color TextColor;
    };

    static bool IsEnabled();
    // Switching off also drops what was drawn.
    static void SetEnabled(bool enabled);

    static void Line(Vector3 from, Vector3 to, Color color);
    // The twelve edges of a box of `size` centred on `center`, turned by `rotation`.
    static void WireBox(Vector3 center, Vector3 size, Color color, Quaternion rotation = Quaternion::Identity());
    // Text centred above a world point. Letters are shown in capitals; digits and . , : - + / ( )
    // % ! ? = _ are known; other characters show as '?'.
    static void Label(Vector3 position, std::string_view text, Color color = Color::White());
    static void Clear();

    // The current frame's primitives (empty when they belong to an earlier frame).
    static std::span<const LineItem> Lines();
    static std::span<const LabelItem> Labels();
    static std::string_view Text(const LabelItem& label);
};

} // namespace Engine
