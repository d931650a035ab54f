#pragma once

#include "engine/scene/Component.h"
#include "visitors/delegates/VisitorEvents.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interceptable {

// The store building as the streets see it: a passer-by is offered to it and taken in or
// refused at once, and every visitor it is done with comes back through VisitorLeft to be sent
// out to a street. A component, so that a scene can name the building in a field.
class IBuilding : public Engine::Component {
public:
    // Raised with each visitor the building lets go of; the building no longer holds it.
    virtual Delegates::VisitorEventSource& VisitorLeft() = 0;
    // True when the building takes the visitor in; false (the visitor untouched) when it is
    // full or closed.
    virtual bool TryAddVisitor(Visitors::Common::Visitor& visitor) = 0;
};

} // namespace Game::Interceptable
