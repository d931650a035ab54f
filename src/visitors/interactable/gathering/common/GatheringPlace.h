#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "visitors/interactable/gathering/common/IGatheringPlace.h"
#include "visitors/interactable/gathering/common/VisitorSequence.h"

namespace Game::Interactable::Gathering::Common {

// The base of the approach areas: the two visitor events and the count event, which every
// form raises in its own way.
class GatheringPlace : public Engine::Component, public IGatheringPlace {
public:
    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    Delegates::VisitorEventSource& VisitorTakenAway() override { return _visitorTakenAway; }
    // Raised when the number of visitors on their way here may have changed.
    virtual Engine::EventSource<>& VisitorCountValueChanged() { return _visitorCountValueChanged; }

    // Called by the owner once it is initialised.
    virtual void Init() {}
    // Takes every visitor still on its way, one per step (see VisitorSequence).
    virtual VisitorSequence GetVisitors() = 0;
    // Called by the owner when it is torn down.
    virtual void Destroy() {}

protected:
    virtual void SetVisitorCount(int count) = 0;

    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway;
    Engine::Event<> _visitorCountValueChanged;
};

} // namespace Game::Interactable::Gathering::Common
