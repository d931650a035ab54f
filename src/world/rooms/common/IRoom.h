#pragma once

#include "common/IBusy.h"
#include "visitors/delegates/VisitorEvents.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::GameWorld::Rooms::Common {

// A room of the building as its holder sees it: it takes visitors while it is not busy and
// hands each back once it is done with it (VisitorLeft) or turned it away (VisitorDeniedEntry).
class IRoom : public virtual Zelt::Common::IBusy {
public:
    virtual int Id() const = 0;
    virtual Delegates::VisitorEventSource& VisitorLeft() = 0;
    virtual Delegates::VisitorEventSource& VisitorTakenAway() = 0;
    virtual Delegates::VisitorEventSource& VisitorDeniedEntry() = 0;
    virtual bool TryAddVisitor(Visitors::Common::Visitor& visitor) = 0;
};

} // namespace Game::GameWorld::Rooms::Common
