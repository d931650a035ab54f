#pragma once

#include "visitors/delegates/VisitorEvents.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Gathering::Common {

using Visitors::Common::Visitor;

// An approach area: a visitor sent there is handed on (VisitorLeft) as soon as it has
// arrived. The limited forms never refuse a visitor.
class IGatheringPlace {
public:
    virtual ~IGatheringPlace() = default;
    virtual Delegates::VisitorEventSource& VisitorLeft() = 0;
    virtual Delegates::VisitorEventSource& VisitorTakenAway() = 0;
    // The visitors on their way here.
    virtual int VisitorCount() const = 0;
    virtual bool TryAddVisitor(Visitor& visitor) = 0;
    // Takes back a visitor still on its way (stopped where it stands); false and nullptr when
    // there is none.
    virtual bool TryGetVisitor(Visitor*& visitor) = 0;
};

} // namespace Game::Interactable::Gathering::Common
