/*
 * Holds what the kinds of room share: the serialized id and part references, and a busy flag that
 * tells its listeners about changes.
 */
#include "world/rooms/common/Room.h"

#include "engine/serialization/Fields.h"
#include "visitors/interactable/gathering/common/GatheringPlace.h"
#include "world/rooms/content/RoomContent.h"
#include "world/service/ServiceGroup.h"

namespace Game::GameWorld::Rooms::Common {

void Room::Describe(Engine::Fields<Room>& f) {
    f.Field("_id", &Room::_id);
    f.Field("ServiceGroup", &Room::_serviceGroup);
    f.Field("Content", &Room::_content);
    f.Field("Entrance", &Room::_entrance);
}

void Room::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) {
        return;
    }
    // Stored before raising, so a listener that calls IsBusy sees the new value.
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

Interactable::Common::IVisitorAdditive* Room::GetSalesFloor() const { return _content.Get(); }

} // namespace Game::GameWorld::Rooms::Common
