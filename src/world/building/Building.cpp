/*
 * Lets visitors into the general room and raises VisitorLeft for those the room releases or denies
 * entry. Init sets the room up and then subscribes; Destroy undoes both, once per successful Init.
 */
#include "world/building/Building.h"

#include "engine/serialization/Fields.h"
#include "world/WorldDataError.h"
#include "world/rooms/common/Room.h"

namespace Game::GameWorld::Buildable {

Building::~Building() { Destroy(); }

void Building::Describe(Engine::Fields<Building>& f) { f.Field("_generalRoom", &Building::_generalRoom); }

void Building::Init() {
    Destroy();
    Rooms::Common::Room* room = _generalRoom.Get();
    if (room == nullptr) {
        throw WorldDataError(*this, "_generalRoom", "names no room");
    }
    room->Init();
    // Subscribed only after the room's Init has succeeded, so a throw from it leaves no handler
    // behind.
    room->VisitorLeft().Add<&Building::RoomOnVisitorLeft>(this);
    room->VisitorDeniedEntry().Add<&Building::RoomOnVisitorLeft>(this);
    _isInit = true;
}

bool Building::TryAddVisitor(Visitors::Common::Visitor& visitor) {
    Rooms::Common::Room* room = _generalRoom.Get();
    // The room is held weakly and may have gone since Init, hence the null test beside _isInit.
    if (!_isInit || room == nullptr || room->IsBusy()) {
        return false;
    }
    return room->TryAddVisitor(visitor);
}

void Building::Destroy() {
    if (!_isInit) {
        return;
    }
    _isInit = false;
    if (Rooms::Common::Room* room = _generalRoom.Get()) {
        // The handlers come off first, so nothing the room raises while going down is passed on.
        room->VisitorLeft().Remove<&Building::RoomOnVisitorLeft>(this);
        room->VisitorDeniedEntry().Remove<&Building::RoomOnVisitorLeft>(this);
        room->Destroy();
    }
}

} // namespace Game::GameWorld::Buildable
