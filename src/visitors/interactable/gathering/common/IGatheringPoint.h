#pragma once

#include "common/IBusy.h"
#include "visitors/delegates/VisitorEvents.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Gathering::Common {

using Visitors::Common::Visitor;

// An approach spot for one visitor at a time (the spot in front of a seat): busy from the
// moment it takes a visitor until it has handed it on.
class IGatheringPoint : public virtual Zelt::Common::IBusy {
public:
    virtual Delegates::VisitorEventSource& VisitorLeft() = 0;
    virtual Delegates::VisitorEventSource& VisitorTakenAway() = 0;
    // False when busy.
    virtual bool TryAddVisitor(Visitor& visitor) = 0;
    virtual bool TryGetVisitor(Visitor*& visitor) = 0;
};

} // namespace Game::Interactable::Gathering::Common
