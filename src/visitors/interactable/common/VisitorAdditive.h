#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "visitors/interactable/common/IVisitorAdditive.h"

namespace Game::Interactable::Common {

// The component form of the visitor-additive contract, for places that need no open flag.
class VisitorAdditive : public Engine::Component, public virtual IVisitorAdditive {
public:
    Engine::EventSource<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }

protected:
    Engine::Event<bool> _busyChanged;
    bool _isBusy = false;
};

} // namespace Game::Interactable::Common
