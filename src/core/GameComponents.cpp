#include "core/GameComponents.h"

#include "core/GameFocus.h"
#include "core/PauseGame.h"
#include "core/monocache/GlobalUpdate.h"
#include "core/tools/FPSInstaller.h"
#include "core/tools/RandomRotation.h"
#include "core/tools/extensions/StartupDeactivator.h"
#include "engine/physics/PhysicsComponents.h"
#include "time/timer/TimerTicker.h"

namespace Zelt {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<MonoCache::GlobalUpdate>()) != nullptr) {
        return;
    }
    registry.Register<MonoCache::GlobalUpdate>();
    registry.Register<GameFocus>();
    registry.Register<PauseGame>();
    registry.Register<Tools::FPSInstaller>();
    registry.Register<Tools::RandomRotation>();
    registry.Register<Tools::Extensions::StartupDeactivator>();
    registry.Register<Time::Timer::TimerTicker>();
    // The engine's bodies and colliders: the level's obstacles, the player's areas.
    Engine::RegisterPhysicsComponents(registry);
}

} // namespace Zelt
