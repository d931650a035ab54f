#pragma once

#include "world/rooms/common/Room.h"

namespace Game::Core {
class ServicePlaceStateCollection;
}

namespace Game::GameWorld::Rooms {

using Visitors::Common::Visitor;

// The store's one room. A visitor goes from the entrance onto the floor, from the floor to a
// checkout when it carries products, and is handed back (VisitorLeft) once it has paid, or as
// soon as a part cannot take it.
//
// The room is busy while the floor has no room for everyone gathering at the entrance, or the
// checkouts have no room for everyone inside and at the entrance; only a room that is not
// busy takes a visitor.
class ShopRoom : public Common::Room {
public:
    ~ShopRoom() override;

    // Designer-set fields: those of Room.
    static void Describe(Engine::Fields<ShopRoom>& f);

    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    Delegates::VisitorEventSource& VisitorTakenAway() override { return _visitorTakenAway; }
    // Never raised by this room: it turns nobody away once it has taken them.
    Delegates::VisitorEventSource& VisitorDeniedEntry() override { return _visitorDeniedEntry; }
    // At the entrance, on the floor and at the checkouts.
    int VisitorCount() const override;
    bool IsInit() const { return _isInit; }

    // Sets the checkouts up from the store's service places, then the floor and the entrance.
    // Throws Engine::SceneFileError naming the node and the field when a part is missing or
    // faulty; nothing is left set up then.
    void Init() override;
    void Init(Core::ServicePlaceStateCollection& servicePlaces);
    // Hands the visitor to the entrance unless the room is busy.
    bool TryAddVisitor(Visitor& visitor) override;
    // The checkouts' free places less everyone at the entrance and on the floor (the last
    // busy computation's figure); may be negative.
    int GetFreePlacesCount() override;
    void Destroy() override;

    void OnDestroy() override { Destroy(); }

private:
    void Subscribe();
    void Unsubscribe();
    void UpdateBusy();
    void Finish(Visitor& visitor);

    void EntranceOnVisitorLeft(Visitor& visitor);
    void ContentOnVisitorLeft(Visitor& visitor);
    void ServiceGroupOnVisitorLeft(Visitor& visitor) { Finish(visitor); }
    void PartOnCountChanged() { UpdateBusy(); }

    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway;
    Delegates::VisitorDeniedEntry _visitorDeniedEntry;
    bool _isInit = false;
    int _freePlacesCount = 0;
};

} // namespace Game::GameWorld::Rooms
