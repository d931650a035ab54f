/*
 * Recomputes a uniform scale from the screen size in every Update and writes it to the referenced
 * node, replacing whatever scale was set there since the last frame.
 */
#include "core/tools/AspectRatioUtility.h"

#include <algorithm>

#include "core/tools/DeviceScreen.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"

namespace Zelt::Tools {

void AspectRatioUtility::Describe(Engine::Fields<AspectRatioUtility>& f) {
    f.Field("_field", &AspectRatioUtility::_field);
}

// 720 x 1280 gives 0.5625 / 0.8, about 0.703; a square screen gives 1.25, which is cut to 1.
float AspectRatioUtility::ScaleFor(float width, float height) { return std::min(1.0f, (width / height) / BaseAspect); }

void AspectRatioUtility::Update() {
    Engine::Node* field = _field.Get();
    if (field == nullptr) {
        return;
    }
    const float s = ScaleFor(static_cast<float>(DeviceScreen::Width()), static_cast<float>(DeviceScreen::Height()));
    field->SetLocalScale({s, s, s});
}

} // namespace Zelt::Tools
