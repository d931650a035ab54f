/*
 * Links the entrance, the content and the service group through their events: a part's VisitorLeft
 * moves the visitor to the next part or to Finish, and count changes recompute the busy flag. Init
 * checks the parts, sets them up, subscribes and only then sets _isInit; Destroy takes this down
 * and returns at once when repeated. TryAddVisitor relies on the flag from the last UpdateBusy,
 * not on a fresh count.
 */
#include "world/rooms/ShopRoom.h"

#include "engine/serialization/Fields.h"
#include "state/BusinessState.h"
#include "visitors/common/Visitor.h"
#include "visitors/interactable/gathering/common/GatheringPlace.h"
#include "world/WorldDataError.h"
#include "world/rooms/content/RoomContent.h"
#include "world/service/ServiceGroup.h"

namespace Game::GameWorld::Rooms {

// OnDestroy may have run already; _isInit is then false and this call does nothing.
ShopRoom::~ShopRoom() { Destroy(); }

void ShopRoom::Describe(Engine::Fields<ShopRoom>& f) { f.Include<Common::Room>(); }

int ShopRoom::VisitorCount() const {
    // Before Init the part references may still be empty and must not be followed.
    if (!_isInit) {
        return 0;
    }
    return _entrance->VisitorCount() + _content->VisitorCount() + _serviceGroup->VisitorCount();
}

void ShopRoom::Init() { Init(Core::BusinessState::Instance()->ServicePlaces()); }

void ShopRoom::Init(Core::ServicePlaceStateCollection& servicePlaces) {
    // A repeated Init takes the old setup down first, so the handlers are not added twice.
    Destroy();
    if (_serviceGroup.Get() == nullptr) {
        throw WorldDataError(*this, "ServiceGroup", "names no service group");
    }
    if (_content.Get() == nullptr) {
        throw WorldDataError(*this, "Content", "names no room content");
    }
    if (_entrance.Get() == nullptr) {
        throw WorldDataError(*this, "Entrance", "names no gathering place");
    }
    _serviceGroup->Init(servicePlaces);
    try {
        _content->Init();
    } catch (...) {
        // _isInit is still false, so Destroy would skip the service group; it is taken down here
        // before the exception goes on.
        _serviceGroup->Destroy();
        throw;
    }
    _entrance->Init();
    Subscribe();
    _isInit = true;
    // Must follow the setting of _isInit, or it would return without computing anything.
    UpdateBusy();
}

void ShopRoom::Destroy() {
    if (!_isInit) {
        return;
    }
    // Cleared first, so a nested Destroy or a count change raised during teardown stops at the
    // _isInit check.
    _isInit = false;
    Unsubscribe();
    // A part already gone has taken itself down.
    if (auto* group = _serviceGroup.Get()) {
        group->Destroy();
    }
    if (auto* content = _content.Get()) {
        content->Destroy();
    }
    if (auto* entrance = _entrance.Get()) {
        entrance->Destroy();
    }
}

void ShopRoom::Subscribe() {
    _serviceGroup->VisitorLeft().Add<&ShopRoom::ServiceGroupOnVisitorLeft>(this);
    _content->VisitorLeft().Add<&ShopRoom::ContentOnVisitorLeft>(this);
    _entrance->VisitorLeft().Add<&ShopRoom::EntranceOnVisitorLeft>(this);
    _serviceGroup->VisitorCountValueChanged().Add<&ShopRoom::PartOnCountChanged>(this);
    _content->VisitorCountValueChanged().Add<&ShopRoom::PartOnCountChanged>(this);
    _content->PlaceCountValueChanged().Add<&ShopRoom::PartOnCountChanged>(this);
    _entrance->VisitorCountValueChanged().Add<&ShopRoom::PartOnCountChanged>(this);
}

void ShopRoom::Unsubscribe() {
    // The handler on the place count goes as well: the room may go before its floor.
    if (auto* group = _serviceGroup.Get()) {
        group->VisitorLeft().Remove<&ShopRoom::ServiceGroupOnVisitorLeft>(this);
        group->VisitorCountValueChanged().Remove<&ShopRoom::PartOnCountChanged>(this);
    }
    if (auto* content = _content.Get()) {
        content->VisitorLeft().Remove<&ShopRoom::ContentOnVisitorLeft>(this);
        content->VisitorCountValueChanged().Remove<&ShopRoom::PartOnCountChanged>(this);
        content->PlaceCountValueChanged().Remove<&ShopRoom::PartOnCountChanged>(this);
    }
    if (auto* entrance = _entrance.Get()) {
        entrance->VisitorLeft().Remove<&ShopRoom::EntranceOnVisitorLeft>(this);
        entrance->VisitorCountValueChanged().Remove<&ShopRoom::PartOnCountChanged>(this);
    }
}

void ShopRoom::UpdateBusy() {
    if (!_isInit) {
        return;
    }
    const int floorFree = _content->GetFreePlacesCount();
    const int atEntrance = _entrance->VisitorCount();
    const int checkoutFree = _serviceGroup->GetFreePlacesCount();
    const int onFloor = _content->VisitorCount();
    // With 5 checkout places free, 1 visitor at the entrance and 3 on the floor, 1 place is left.
    // One more at the entrance makes it 0, and the room turns busy even if the floor has places
    // free.
    _freePlacesCount = checkoutFree - atEntrance - onFloor;
    // Room on the floor for everyone gathering, and at the checkouts for everyone inside.
    SetIsBusy(floorFree - atEntrance <= 0 || _freePlacesCount <= 0);
}

int ShopRoom::GetFreePlacesCount() { return _freePlacesCount; }

bool ShopRoom::TryAddVisitor(Visitor& visitor) {
    if (!_isInit || IsBusy()) {
        return false;
    }
    // An entrance never refuses; whatever it does with the visitor comes back as VisitorLeft.
    _entrance->TryAddVisitor(visitor);
    return true;
}

void ShopRoom::EntranceOnVisitorLeft(Visitor& visitor) {
    if (_content->TryAddVisitor(visitor)) {
        _visitorTakenAway.Raise(visitor);
        return;
    }
    Finish(visitor);
}

void ShopRoom::ContentOnVisitorLeft(Visitor& visitor) {
    // The empty check comes first, so a visitor without products is not offered to the checkouts.
    if (visitor.Info().ProductsIds.empty() || !_serviceGroup->TryAddVisitor(visitor)) {
        Finish(visitor);
    }
}

void ShopRoom::Finish(Visitor& visitor) {
    // Runs before the event, so whoever takes the visitor back through VisitorLeft sees Info after
    // the clearing.
    visitor.Info().Clear();
    _visitorLeft.Raise(visitor);
}

} // namespace Game::GameWorld::Rooms
