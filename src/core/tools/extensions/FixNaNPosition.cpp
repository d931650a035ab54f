/*
 * Walks every root of every loaded scene and rewrites the anchored position of each layout
 * rectangle found, replacing not-a-number coordinates. It works on the scenes loaded at the time
 * of the call, so one loaded later needs another call.
 */
#include "core/tools/extensions/FixNaNPosition.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::Tools::Extensions {

void FixNaNPosition::Initialize() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) {
        return;
    }
    const Engine::SceneManager& scenes = runtime->Scenes();
    for (std::size_t s = 0; s < scenes.LoadedCount(); ++s) {
        const Engine::Scene& scene = scenes.LoadedAt(s);
        for (std::size_t r = 0; r < scene.RootCount(); ++r) {
            for (Engine::RectTransform* rect : scene.Root(r).GetComponentsInChildren<Engine::RectTransform>(true)) {
                Engine::Vector2 position = rect->AnchoredPosition();
                // A position of (NaN, 40) becomes (0, 40); infinite values pass through unchanged.
                if (std::isnan(position.x)) {
                    position.x = 0.0f;
                }
                if (std::isnan(position.y)) {
                    position.y = 0.0f;
                }
                rect->SetAnchoredPosition(position);
            }
        }
    }
}

} // namespace Zelt::Tools::Extensions
