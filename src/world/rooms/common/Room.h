#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "world/flow/IGeneralRoom.h"
#include "world/rooms/common/IRoom.h"

namespace Game::Interactable::Gathering::Common {
class GatheringPlace;
}

namespace Game::GameWorld::Service {
class ServiceGroup;
}

namespace Game::GameWorld::Rooms::Content {
class RoomContent;
}

namespace Game::GameWorld::Rooms::Common {

// A room with its three parts: the entrance where visitors gather, the content (the floor they
// walk about) and the service group where they pay. The kinds of room decide how a visitor goes
// from one part to the next.
class Room : public Visitors::IGeneralRoom, public virtual IRoom {
public:
    // Designer-set fields: _id, ServiceGroup, Content, Entrance.
    static void Describe(Engine::Fields<Room>& f);

    int Id() const override { return _id; }
    Engine::EventSource<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }

    Service::ServiceGroup* GetServiceGroup() const override { return _serviceGroup.Get(); }
    Content::RoomContent* GetContent() const { return _content.Get(); }
    // The content as the visitor loader puts saved visitors back onto it.
    Interactable::Common::IVisitorAdditive* GetSalesFloor() const override;
    Interactable::Gathering::Common::GatheringPlace* GetEntrance() const { return _entrance.Get(); }

    // The visitors the room holds.
    virtual int VisitorCount() const = 0;
    // Sets the parts up from the live state; the room's own data is checked first.
    virtual void Init() = 0;
    // Free places for one more visitor; may be negative.
    virtual int GetFreePlacesCount() = 0;
    virtual void Destroy() = 0;

protected:
    // Stores the flag and raises BusyChanged only on a change.
    void SetIsBusy(bool isBusy);

    int _id = 0;
    Engine::WeakRef<Service::ServiceGroup> _serviceGroup;
    Engine::WeakRef<Content::RoomContent> _content;
    Engine::WeakRef<Interactable::Gathering::Common::GatheringPlace> _entrance;

private:
    Engine::Event<bool> _busyChanged;
    bool _isBusy = false;
};

} // namespace Game::GameWorld::Rooms::Common
