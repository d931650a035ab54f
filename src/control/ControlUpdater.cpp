#include "control/ControlUpdater.h"

#include "control/IWindowActivity.h"
#include "control/ZeltInput.h"

namespace Zelt::Control {

void ControlUpdater::Awake() { ZeltInput::SetIsEnabled(true); }

void ControlUpdater::Update() {
    const bool windowShown = _windowActivity != nullptr && _windowActivity->IsActive();
    if (_isLocked || windowShown || !ZeltInput::IsEnabled()) {
        _lockUpdated.Raise();
    } else {
        _updated.Raise();
    }
}

} // namespace Zelt::Control
