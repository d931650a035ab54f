#pragma once

#include <span>
#include <string_view>

#include "engine/math/Color.h"

namespace Engine {

// A named colour gradient for text: each line runs from Top at its top row to Bottom at its
// bottom row, and the result is multiplied by the text's colour (so a white text shows the
// gradient as it is, and a faded one fades it).
struct TextGradient {
    std::string_view Name;
    Color Top;
    Color Bottom;
};

// The gradient presets texts can name ("Gold", "Silver", "Green", "Red", "Blue", "White").
class TextGradients {
public:
    static std::span<const TextGradient> All();
    // The preset of that name (case sensitive), or nullptr.
    static const TextGradient* Find(std::string_view name);
};

} // namespace Engine
