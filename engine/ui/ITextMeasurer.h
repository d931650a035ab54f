#pragma once

#include <string_view>

#include "engine/math/Vector2.h"

namespace Engine {

// Measures how much room a UTF-8 text takes at a font size, in canvas units. Layout asks it for
// the preferred size of texts; a font-backed measurer replaces the default one when fonts load.
class ITextMeasurer {
public:
    // Width of the widest line, and the height of all lines ('\n' separates lines).
    virtual Vector2 Measure(std::string_view utf8, float fontSize) const = 0;

protected:
    ~ITextMeasurer() = default;
};

} // namespace Engine
