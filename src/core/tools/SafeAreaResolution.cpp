#include "core/tools/SafeAreaResolution.h"

#include <algorithm>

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
    const float leftInset = safe.XMin();
    const float rightInset = width - safe.XMax();
    const float sideInset = std::max(leftInset, rightInset) / width;
    rect->SetAnchors({sideInset, safe.YMin() / height}, {1.0f - sideInset, safe.YMax() / height});
}

} // namespace Zelt::Tools
