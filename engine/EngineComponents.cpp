#include "engine/serialization/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

// The list of the engine modules' lists: it sits above them all, so no module depends on
// another one for its registration.
namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(ComponentTypeOf<Camera>()) != nullptr) {
        return;
    }
    RegisterRenderComponents(registry);
    RegisterUiComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterAnimationComponents(registry);
}

} // namespace Engine
