#pragma once

#include "common/occupied/IOccupied.h"
#include "common/values/DoubleValue.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "visitors/interactable/common/IVisitorAdditive.h"

namespace Game::Interactable::Common {

// One spot of a place that takes one visitor at a time: closed until its Init, then free,
// reserved (busy, the visitor walking there), occupied (the visitor there, usually on a
// timer), and free again once the visitor has left or was taken.
class InteractionPoint : public Engine::Component,
                         public virtual Zelt::Common::Occupied::IOccupied,
                         public virtual IVisitorAdditive {
public:
    // The base time a visitor spends at a point, shared by all points: 2 seconds.
    static Zelt::Common::Values::DoubleValue& InteractTime();

    Engine::EventSource<bool>& OpenChanged() override { return _openChanged; }
    bool IsOpen() const override { return _isOpen; }
    Engine::EventSource<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    Delegates::VisitorEventSource& VisitorTakenAway() override { return _visitorTakenAway; }

    // The visitor held, or nullptr. (Named Get...: a member called Visitor would hide the
    // Visitor type in every derived place.)
    Visitors::Common::Visitor* GetVisitor() const { return _visitor; }

    virtual void Init() = 0;
    virtual void Destroy() = 0;

protected:
    void SetIsOpen(bool isOpen);
    void SetIsBusy(bool isBusy);
    void SetVisitor(Visitors::Common::Visitor* visitor) { _visitor = visitor; }

    // Lets the held visitor go: the point is free (BusyChanged(false) if it was busy) before
    // VisitorLeft is raised, so listeners see it free.
    void OnVisitorLeft();
    void OnVisitorTakenAway();
    // The base time × a random factor in [0.85, 1.15].
    static double GetInteractTime();
    // The base time × a random factor in [0.15, 1.15], for restored visitors, so that those
    // restored together do not all finish at once.
    static double GetLoadInteractTime();

private:
    Engine::Event<bool> _openChanged;
    Engine::Event<bool> _busyChanged;
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway;
    bool _isOpen = false;
    bool _isBusy = false;
    Visitors::Common::Visitor* _visitor = nullptr;
};

} // namespace Game::Interactable::Common
