/*
 * Keeps the process-wide screen size and safe area consistent with each other: the size must be
 * set first, because SetSize discards an earlier safe area.
 */
#include "core/tools/DeviceScreen.h"

#include <algorithm>

namespace Zelt::Tools {

void DeviceScreen::SetSize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    // Uses the stored, corrected sizes rather than the arguments.
    _safeArea = {0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)};
}

void DeviceScreen::SetSafeArea(Engine::UiRect area) {
    const Engine::UiRect screen(0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height));
    _safeArea = Engine::UiRect::Intersect(area, screen);
}

void DeviceScreen::Reset() { SetSize(DefaultWidth, DefaultHeight); }

} // namespace Zelt::Tools
