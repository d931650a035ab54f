/*
 * Decides in each Update whether movement input may run and tells its listeners through one of two
 * events.
 */
#include "control/ControlUpdater.h"

#include "control/IWindowActivity.h"
#include "control/ZeltInput.h"

namespace Zelt::Control {

void ControlUpdater::Awake() { ZeltInput::SetIsEnabled(true); }

void ControlUpdater::Update() {
    // An activity set on this updater wins over the scene lookup; with neither, no window counts
    // as shown.
    const IWindowActivity* activity = _windowActivity != nullptr        ? _windowActivity
                                      : _sceneWindowActivity != nullptr ? _sceneWindowActivity()
                                                                        : nullptr;
    const bool windowShown = activity != nullptr && activity->IsActive();
    if (_isLocked || windowShown || !ZeltInput::IsEnabled()) {
        _lockUpdated.Raise();
    } else {
        _updated.Raise();
    }
}

} // namespace Zelt::Control
