#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "visitors/delegates/VisitorEvents.h"

namespace Game::Core {
class ServicePlaceStateCollection;
}

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::GameWorld::Service {

using Visitors::Common::Visitor;

class ServicePlace;

// Every checkout of the store. A visitor going to pay is offered to the places in a random
// order until one takes it; the group is busy while no place has room.
class ServiceGroup : public Engine::Component {
public:
    // Designer-set fields: _servicePlaces.
    static void Describe(Engine::Fields<ServiceGroup>& f);

    Delegates::VisitorEventSource& VisitorLeft() { return _visitorLeft; }
    Engine::EventSource<>& VisitorCountValueChanged() { return _visitorCountValueChanged; }
    Engine::EventSource<bool>& BusyChanged() { return _busyChanged; }
    bool IsBusy() const { return _isBusy; }
    // The visitors of every place's service point.
    int VisitorCount() const { return _visitorCount; }

    // Gives each place the state of its id. Throws SceneFileError naming the place's _id when
    // no design record has it (before any place is set up), or _servicePlaces for an empty
    // entry or a place listed twice.
    void Init(Core::ServicePlaceStateCollection& states);
    void Destroy();

    // The sum of the places' free places; updates IsBusy (busy at 0 or less).
    int GetFreePlacesCount();
    bool TryAddVisitor(Visitor& visitor);

    // The places, in the order of the scene.
    std::vector<ServicePlace*>::const_iterator begin() const { return _places.cbegin(); }
    std::vector<ServicePlace*>::const_iterator end() const { return _places.cend(); }

    void OnDestroy() override { Destroy(); }

private:
    void ServicePlaceOnVisitorLeft(Visitor& visitor);
    void ServicePlaceOnVisitorCountValueChanged();
    void SetIsBusy(bool isBusy);

    std::vector<Engine::WeakRef<ServicePlace>> _servicePlaces;
    Delegates::VisitorLeft _visitorLeft;
    Engine::Event<> _visitorCountValueChanged;
    Engine::Event<bool> _busyChanged;
    bool _isBusy = false;
    int _visitorCount = 0;
    // The places set up by Init, and the same in the order the next visitor is offered them.
    std::vector<ServicePlace*> _places;
    std::vector<ServicePlace*> _offerOrder;
};

} // namespace Game::GameWorld::Service
