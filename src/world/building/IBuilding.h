#pragma once

#include "visitors/delegates/VisitorEvents.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::GameWorld::Buildable {

// The store as the streets see it: a passer-by is offered to it and taken or refused at once,
// and every visitor it has taken comes back out through VisitorLeft.
class IBuilding {
public:
    virtual ~IBuilding() = default;
    virtual Delegates::VisitorEventSource& VisitorLeft() = 0;
    virtual bool TryAddVisitor(Visitors::Common::Visitor& visitor) = 0;
};

} // namespace Game::GameWorld::Buildable
