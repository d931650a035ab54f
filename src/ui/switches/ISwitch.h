#pragma once

#include "ui/switches/IState.h"

namespace Zelt::UI::Switches {

// A state that others may set.
class ISwitch : public virtual IState {
public:
    virtual void SetState(bool isOn) = 0;
};

} // namespace Zelt::UI::Switches
