#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serialization/ComponentRegistry.h"

namespace Engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(ComponentTypeOf<Camera>()) != nullptr) {
        return;
    }
    registry.Register<Camera>();
    registry.Register<ShapeRenderer>();
    registry.Register<SpriteRenderer>();
}

} // namespace Engine
