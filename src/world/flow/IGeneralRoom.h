#pragma once

#include "engine/scene/Component.h"

namespace Game::GameWorld::Service {
class ServiceGroup;
}

namespace Game::Interactable::Common {
class IVisitorAdditive;
}

namespace Game::Visitors {

// The building's general room as the visitor loader sees it: its checkouts, which take back the
// visitors saved at them, and its sales floor, which takes back the visitors saved among the
// shelves. A component, so that a scene can name the room in a field.
class IGeneralRoom : public Engine::Component {
public:
    // nullptr when the room has no checkouts.
    virtual GameWorld::Service::ServiceGroup* GetServiceGroup() const = 0;
    // nullptr when the room has no sales floor.
    virtual Interactable::Common::IVisitorAdditive* GetSalesFloor() const = 0;
};

} // namespace Game::Visitors
