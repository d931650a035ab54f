#pragma once

#include "control/taps/TapOnFieldAction.h"

namespace Zelt::Selectable {

// Field taps for a build that runs on phones and desktops alike: the game settings' device
// class, read when it is created, picks fingers or the mouse.
class WebGLTapOnFieldAction : public TapOnFieldAction {
public:
    void Awake() override;
    void Update() override;

private:
    bool _isMobile = false;
};

} // namespace Zelt::Selectable
