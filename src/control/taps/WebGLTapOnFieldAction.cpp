/*
 * Chooses finger or mouse reading once, in Awake, and keeps to it each frame.
 */
#include "control/taps/WebGLTapOnFieldAction.h"

#include "settings/GameSettings.h"

namespace Zelt::Selectable {

void WebGLTapOnFieldAction::Awake() {
    TapOnFieldAction::Awake();
    const Settings::GameSettings* settings = Settings::GameSettings::Instance();
    // Without a settings instance the mouse is read.
    _isMobile = settings != nullptr && settings->IsMobile();
}

void WebGLTapOnFieldAction::Update() {
    if (_isMobile) {
        CheckMobile();
    } else {
        CheckPC();
    }
}

} // namespace Zelt::Selectable
