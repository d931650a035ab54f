#pragma once

#include "common/IBusy.h"
#include "visitors/delegates/VisitorEvents.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Common {

using Visitors::Common::Visitor;

// The contract of every place a visitor can be sent to and dealt with. A holder offers a
// visitor with TryAddVisitor; the place accepts or refuses at once, raises VisitorTakenAway
// when the visitor has arrived and is being dealt with, and VisitorLeft when it hands the
// visitor back. Busy means it takes nobody else now.
class IVisitorAdditive : public virtual Zelt::Common::IBusy {
public:
    virtual Delegates::VisitorEventSource& VisitorLeft() = 0;
    virtual Delegates::VisitorEventSource& VisitorTakenAway() = 0;
    // Takes a walking visitor; false (and nothing changed) when closed, busy or full.
    virtual bool TryAddVisitor(Visitor& visitor) = 0;
    // Takes a restored visitor, placed on its spot at once.
    virtual bool TryLoadVisitor(Visitor& visitor) = 0;
    // Gives up a held visitor (stopping whatever was done with it); false and nullptr when
    // there is none to give.
    virtual bool TryGetVisitor(Visitor*& visitor) = 0;
};

} // namespace Game::Interactable::Common
