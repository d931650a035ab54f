#include "core/GameComponents.h"

#include "core/GameFocus.h"
#include "core/PauseGame.h"
#include "core/monocache/GlobalUpdate.h"
#include "core/tools/FPSInstaller.h"
#include "core/tools/RandomRotation.h"
#include "core/tools/extensions/StartupDeactivator.h"
#include "engine/serialization/EngineComponents.h"
#include "time/timer/TimerTicker.h"

#include "control/ControlUpdater.h"
#include "control/KeyboardControl.h"
#include "control/MovementInputControl.h"
#include "control/TouchControl.h"
#include "control/TouchControlDisplay.h"
#include "control/camera/CameraFollow.h"
#include "control/player/PlayerSelectableArea.h"
#include "control/player/PlayerSelectableGroup.h"
#include "control/taps/WebGLTapOnFieldAction.h"
#include "core/tools/AdjustParentSizeText.h"
#include "core/tools/AspectRatioStretching.h"
#include "core/tools/AspectRatioUtility.h"
#include "core/tools/SafeAreaResolution.h"
#include "core/tools/batching/StandardGroupToBatching.h"
#include "core/tools/batching/StaticBatchingCombiner.h"
#include "core/tools/extensions/FixNaNPosition.h"
#include "world/player/Player.h"

namespace Zelt {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    // The engine's cameras, renderers and canvas toolkit come first: scenes hold both.
    Engine::RegisterEngineComponents(registry);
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

    // Movement input, selection areas, field taps, the camera, and the device utilities.
    registry.Register<Control::ControlUpdater>();
    registry.Register<Control::KeyboardControl>();
    registry.Register<Control::TouchControl>();
    registry.Register<Control::MovementInputControl>();
    registry.Register<Control::TouchControlDisplay>();
    registry.Register<Game::Selectable::PlayerSelectableArea>();
    registry.Register<Game::Selectable::PlayerSelectableGroup>();
    registry.Register<Selectable::WebGLTapOnFieldAction>();
    registry.Register<Game::CameraControl::CameraFollow>();
    registry.Register<Game::GameWorld::Player>();
    registry.Register<Tools::SafeAreaResolution>();
    registry.Register<Tools::Extensions::FixNaNPosition>();
    registry.Register<Tools::AspectRatioUtility>();
    registry.Register<Tools::AspectRatioStretching>();
    registry.Register<Tools::AdjustParentSizeText>();
    registry.Register<Tools::Batching::StandardGroupToBatching>();
    registry.Register<Tools::Batching::StaticBatchingCombiner>();
}

} // namespace Zelt
