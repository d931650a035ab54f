#include "control/ControlComponents.h"

#include "control/ControlUpdater.h"
#include "control/KeyboardControl.h"
#include "control/MovementInputControl.h"
#include "control/MusicLauncher.h"
#include "control/TouchControl.h"
#include "control/TouchControlDisplay.h"
#include "control/camera/CameraFollow.h"
#include "control/taps/WebGLTapOnFieldAction.h"
#include "engine/serialization/ComponentRegistry.h"

namespace Zelt::Control {

void RegisterControlComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<ControlUpdater>()) != nullptr) {
        return;
    }
    // One registration per line, so that additions from several hands merge cleanly.
    registry.Register<ControlUpdater>();
    registry.Register<KeyboardControl>();
    registry.Register<TouchControl>();
    registry.Register<MovementInputControl>();
    registry.Register<TouchControlDisplay>();
    registry.Register<Selectable::WebGLTapOnFieldAction>();
    registry.Register<Game::CameraControl::CameraFollow>();
    registry.Register<Sound::MusicLauncher>();
}

} // namespace Zelt::Control
