#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "visitors/interactable/gathering/common/IGatheringPoint.h"

namespace Game::Interactable::Gathering {

using Common::Visitor;

// The approach spot of a seat: it takes one visitor at a time, walks it to this node and
// turns it to the node's rotation, then hands it on. VisitorLeft is raised while the point is
// still busy with the visitor, and only then does the point become free.
class GatheringPoint : public Engine::Component, public virtual Common::IGatheringPoint {
public:
    Engine::EventSource<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    Delegates::VisitorEventSource& VisitorTakenAway() override { return _visitorTakenAway; }

    // The visitor held, or nullptr.
    Visitor* GetVisitor() const { return _visitor.Get(); }

    // False when busy. Otherwise busy (BusyChanged(true)) and the visitor starts walking.
    bool TryAddVisitor(Visitor& visitor) override;
    // Gives up the visitor held, stopped where it stands (also while it turns); the point is
    // free again. False and nullptr when it holds none.
    bool TryGetVisitor(Visitor*& visitor) override;
    // Lets the visitor held go, stopped where it stands, without VisitorLeft.
    void Destroy();

    // Going with its scene, the point lets its visitor go without a word: whoever listened may
    // be gone already.
    void OnDestroy() override;

private:
    void SetIsBusy(bool isBusy);
    void MovementOnStopped();
    void RotationOnCompleted();
    // Stops the visitor held (dropping the walk or turn that would call back here) and forgets it.
    void StopVisitor();
    void Release();

    Engine::Event<bool> _busyChanged;
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway;
    bool _isBusy = false;
    Engine::WeakRef<Visitor> _visitor;
    // Counts the visits, so that the end of one is not mistaken for the end of a later one.
    unsigned _hold = 0;
};

} // namespace Game::Interactable::Gathering
