#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "visitors/interactable/common/IVisitorAdditive.h"

namespace Game::GameWorld::Rooms::Content {

using Visitors::Common::Visitor;

class RoomContentEntity;

// The floor of a room: the places its visitors go to between the entrance and the checkout.
// It counts the visitors it holds and its open places; the room decides from those whether
// it lets anyone else in. It is never busy itself.
class RoomContent : public Engine::Component, public virtual Interactable::Common::IVisitorAdditive {
public:
    // Designer-set fields: _interactionPlaces.
    static void Describe(Engine::Fields<RoomContent>& f);

    Engine::EventSource<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    Delegates::VisitorEventSource& VisitorTakenAway() override { return _visitorTakenAway; }
    // Raised whenever the number of open places is counted again.
    virtual Engine::EventSource<>& PlaceCountValueChanged() { return _placeCountValueChanged; }
    // Raised at every setting of the visitor count, changed or not.
    Engine::EventSource<>& VisitorCountValueChanged() { return _visitorCountValueChanged; }
    int VisitorCount() const { return _visitorCount; }

    // The entities, in the designer's order, as Init found them.
    const std::vector<RoomContentEntity*>& Entities() const { return _entities; }

    // Throws Engine::SceneFileError naming the node and the field for bad designer data,
    // before anything is set up.
    virtual void Init() = 0;
    // Whether one more visitor can be taken now.
    virtual bool IsFree() const = 0;
    // Open places not taken, never negative.
    virtual int GetFreePlacesCount() const = 0;
    virtual void Destroy() = 0;

    void OnDestroy() override { Destroy(); }

protected:
    // Resolves _interactionPlaces into Entities and checks each entity's data: an empty entry,
    // an entity listed twice or one whose own data is faulty throws.
    void CollectEntities();
    // Inits every entity in order; the content must Destroy them again.
    void InitEntities();
    void DestroyEntities();
    void SetVisitorCount(int count);

    std::vector<Engine::WeakRef<RoomContentEntity>> _interactionPlaces;
    std::vector<RoomContentEntity*> _entities;
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway;
    Engine::Event<> _placeCountValueChanged;

private:
    Engine::Event<bool> _busyChanged;
    Engine::Event<> _visitorCountValueChanged;
    bool _isBusy = false;
    int _visitorCount = 0;
};

} // namespace Game::GameWorld::Rooms::Content
