#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"
#include "visitors/interactable/common/IInteractionPlace.h"

namespace Game::Interactable::Common {

// The base of the concrete places (gathering, queues, waiting, rest, inspection): open and
// busy flags that raise their events only on real changes, and the two visitor events.
class InteractionPlace : public Engine::Component, public virtual IInteractionPlace {
public:
    int PlaceCount() const override { return _placeCount; }

    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    Delegates::VisitorEventSource& VisitorTakenAway() override { return _visitorTakenAway; }
    Engine::EventSource<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    Engine::EventSource<bool>& OpenChanged() override { return _openChanged; }
    bool IsOpen() const override { return _isOpen; }
    // Stores the value and raises OpenChanged only when it changes.
    virtual void SetIsOpen(bool isOpen);

    // Called by the owner once it is initialised: subscribes to the points and computes the
    // first busy state.
    virtual void Init() = 0;
    // The reverse of Init, when the owner is torn down: held visitors are let go without
    // raising VisitorLeft.
    virtual void Destroy() = 0;

    // Designer-set fields: _placeCount.
    static void Describe(Engine::Fields<InteractionPlace>& f);

protected:
    // Stores the value and raises BusyChanged only when it changes.
    void SetIsBusy(bool isBusy);
    virtual void OnVisitorLeft(Visitor& visitor) { _visitorLeft.Raise(visitor); }
    virtual void OnVisitorTakenAway(Visitor& visitor) { _visitorTakenAway.Raise(visitor); }

    int _placeCount = 0;

private:
    Engine::Event<bool> _openChanged;
    Engine::Event<bool> _busyChanged;
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway;
    bool _isOpen = true;
    bool _isBusy = false;
};

} // namespace Game::Interactable::Common
