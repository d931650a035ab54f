/*
 * Converts the safe area from pixels to anchor fractions, once in Awake and again whenever Apply
 * is called; a screen change alone does not refresh it.
 */
#include "core/tools/SafeAreaResolution.h"

#include "core/tools/DeviceScreen.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::Tools {

void SafeAreaResolution::Awake() { Apply(); }

void SafeAreaResolution::Apply() {
    auto* rect = GetNode().GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const auto width = static_cast<float>(DeviceScreen::Width());
    const auto height = static_cast<float>(DeviceScreen::Height());
    const Engine::UiRect safe = DeviceScreen::SafeArea();
    const Engine::Vector2 min{safe.XMin() / width, safe.YMin() / height};
    const float rightInset = width - safe.XMax();
    // On a screen 2000 wide with a safe area from 100 to 1960, the right inset 40 is below 100, so
    // the anchors are 0.05 and 0.95, not 0.98.
    const float maxX = rightInset < safe.XMin() ? 1.0f - min.x : safe.XMax() / width;
    rect->SetAnchors(min, {maxX, safe.YMax() / height});
}

} // namespace Zelt::Tools
