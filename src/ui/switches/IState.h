#pragma once

#include "engine/core/Event.h"

namespace Zelt::UI::Switches {

// An observable on/off fact: whether a button can be bought, whether something is open.
class IState {
public:
    virtual ~IState() = default;
    virtual Engine::EventSource<bool>& Changed() = 0;
    virtual bool IsOn() const = 0;
};

} // namespace Zelt::UI::Switches
