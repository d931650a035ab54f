#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

// One drawing step of the UI.
struct DrawCommand {
    enum class Kind {
        // A solid rectangle: Rect, Tint, and the fill fields as for Image.
        FilledRect,
        // The sprite named Sprite stretched over Rect, multiplied by Tint. With FillType Filled
        // only the FillAmount part is shown, starting at FillOrigin (see Image for the values),
        // growing clockwise or not for radial fills.
        Image,
        // Text (UTF-8) in Rect at FontSize, coloured Tint (and GradientPreset if not empty),
        // placed inside Rect by Alignment.
        Text,
        // From here until the matching PopClip, draw only inside Rect. Rect is already the
        // overlap with every enclosing clip, so a renderer can set it as its scissor as is.
        PushClip,
        // Back to the clip before the matching PushClip (none at the outermost level).
        PopClip,
    };

    Kind Type = Kind::FilledRect;
    UiRect Rect;
    // The graphic's colour with its alpha multiplied by the alpha of every canvas group above.
    Color Tint;
    std::string_view Sprite;
    Image::Type FillType = Image::Type::Simple;
    Image::FillMethod Method = Image::FillMethod::Horizontal;
    int FillOrigin = 0;
    float FillAmount = 1.0f;
    bool FillClockwise = true;
    std::string_view Text;
    std::string_view GradientPreset;
    float FontSize = 0.0f;
    TextAnchor Alignment = TextAnchor::UpperLeft;
};

// What the UI canvas asks a renderer to draw, in order: later commands are drawn over earlier
// ones. Rects are in canvas units, canvas space (origin bottom-left, y up); the renderer maps
// them to the screen with the canvas' scale factor (screen pixels = canvas units × factor).
//
// The strings are views into the components that own them: they stay valid until those
// components are changed or destroyed, so a renderer consumes the list in the frame it was
// built. Clear() keeps the storage, so rebuilding each frame allocates nothing once warm.
class DrawList {
public:
    void Clear() { _commands.clear(); }
    void Add(const DrawCommand& command) { _commands.push_back(command); }

    std::size_t Size() const { return _commands.size(); }
    bool Empty() const { return _commands.empty(); }
    const DrawCommand& operator[](std::size_t index) const { return _commands[index]; }
    const std::vector<DrawCommand>& Commands() const { return _commands; }

private:
    std::vector<DrawCommand> _commands;
};

} // namespace Engine
