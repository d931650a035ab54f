/*
 * Runs a floor where a visitor makes a single stop, either at an entity's place or in the waiting
 * area behind them. Take tries a place first and falls back to the area; TryGetVisitor empties the
 * area first. Departures from both sides end in Release, which lowers the count and raises the
 * floor's VisitorLeft, so nobody is moved from the area to a place here. _isInit guards the
 * counter, which exists only between Init and Destroy.
 */
#include "world/rooms/content/WaitAreaRoomContent.h"

#include <algorithm>
#include <span>

#include "common/extensions/ListExtension.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/Visitor.h"
#include "visitors/interactable/common/InteractionPlace.h"
#include "visitors/interactable/common/InteractionPlaceCounter.h"
#include "visitors/interactable/wait/WaitArea.h"
#include "world/WorldDataError.h"
#include "world/rooms/content/RoomContentEntity.h"

namespace Game::GameWorld::Rooms::Content {

WaitAreaRoomContent::WaitAreaRoomContent() = default;

WaitAreaRoomContent::~WaitAreaRoomContent() { Destroy(); }

void WaitAreaRoomContent::Describe(Engine::Fields<WaitAreaRoomContent>& f) {
    f.Include<RoomContent>();
    f.Field("_waitArea", &WaitAreaRoomContent::_waitArea);
}

int WaitAreaRoomContent::PlaceCount() const { return _placeCounter != nullptr ? _placeCounter->Value() : 0; }

void WaitAreaRoomContent::Init() {
    Destroy();
    Interactable::Wait::WaitArea* area = _waitArea.Get();
    // Checked before the entities are collected, so a missing area leaves nothing half set up. The
    // area itself is only subscribed to here, not initialised.
    if (area == nullptr) {
        throw WorldDataError(*this, "_waitArea", "names no waiting area");
    }
    CollectEntities();
    InitEntities();
    for (RoomContentEntity* entity : _entities) {
        entity->VisitorLeft().Add<&WaitAreaRoomContent::EntityOnVisitorLeft>(this);
    }
    area->VisitorLeft().Add<&WaitAreaRoomContent::WaitAreaOnVisitorLeft>(this);
    _shuffled = _entities;
    _placeCounter = std::make_unique<Interactable::Common::InteractionPlaceCounter>(_entities);
    _placeCounter->ValueChanged().Add<&WaitAreaRoomContent::PlaceCounterOnValueChanged>(this);
    // Adds the area's places to those of the entities, so 4 open places and an area of 6 make 10.
    // The number is read once; a later change in the area is not followed here. The handler is
    // attached first, so a change raised by this call is passed on.
    _placeCounter->SetAdditionalPlaceCount(area->PlaceCount());
    _isInit = true;
}

void WaitAreaRoomContent::Destroy() {
    if (!_isInit) {
        return;
    }
    // Cleared first, so that IsFree answers false during the teardown instead of reaching for the
    // counter, and a nested Destroy returns at once.
    _isInit = false;
    for (const auto& entity : _interactionPlaces) {
        if (RoomContentEntity* e = entity.Get()) {
            e->VisitorLeft().Remove<&WaitAreaRoomContent::EntityOnVisitorLeft>(this);
        }
    }
    // The area is held weakly and may have been freed before the floor; then there is nothing to
    // unsubscribe from.
    if (auto* area = _waitArea.Get()) {
        area->VisitorLeft().Remove<&WaitAreaRoomContent::WaitAreaOnVisitorLeft>(this);
    }
    _placeCounter->ValueChanged().Remove<&WaitAreaRoomContent::PlaceCounterOnValueChanged>(this);
    _placeCounter.reset();
    DestroyEntities();
    _shuffled.clear();
}

bool WaitAreaRoomContent::IsFree() const {
    const Interactable::Wait::WaitArea* area = _waitArea.Get();
    // The order matters: _isInit is tested before the counter is dereferenced, since the counter
    // is null outside Init and Destroy.
    if (!_isInit || area == nullptr || VisitorCount() >= _placeCounter->Value()) {
        return false;
    }
    // Room in the area is enough on its own, so a floor with every place busy, or every shelf
    // still closed, can take visitors.
    return !area->IsFull() || std::any_of(_entities.begin(), _entities.end(), [](const RoomContentEntity* entity) {
        const Interactable::Common::InteractionPlace* place = entity->GetInteractionPlace();
        return entity->IsOpen() && place != nullptr && !place->IsBusy();
    });
}

int WaitAreaRoomContent::GetFreePlacesCount() const { return std::max(0, PlaceCount() - VisitorCount()); }

Interactable::Common::InteractionPlace* WaitAreaRoomContent::FreePlace() {
    // Reorders only _shuffled; the designer's order in _entities stays.
    Zelt::Common::Extensions::Shuffle(std::span<RoomContentEntity*>(_shuffled));
    for (RoomContentEntity* entity : _shuffled) {
        Interactable::Common::InteractionPlace* place = entity->GetInteractionPlace();
        if (entity->IsOpen() && place != nullptr && !place->IsBusy()) {
            return place;
        }
    }
    return nullptr;
}

template <bool IsLoad>
bool WaitAreaRoomContent::Take(Visitor& visitor) {
    if (!IsFree()) {
        return false;
    }
    Interactable::Common::InteractionPlace* place = FreePlace();
    // No free place and a place that refuses are treated alike: both lead to the area.
    const bool placed = place != nullptr && (IsLoad ? place->TryLoadVisitor(visitor) : place->TryAddVisitor(visitor));
    if (!placed) {
        Interactable::Wait::WaitArea& area = *_waitArea;
        // Loading can be refused by the area and reports it. Nothing has been counted by then, so
        // returning false needs no undoing.
        if constexpr (IsLoad) {
            if (!area.TryLoadVisitor(visitor)) {
                return false;
            }
        } else {
            // Asked again because IsFree may have passed on account of a free place that then
            // refused, with the area already full. AddVisitor gives no result that is looked at,
            // so this must come before it.
            if (area.IsFull()) {
                return false;
            }
            area.AddVisitor(visitor);
        }
    }
    SetVisitorCount(VisitorCount() + 1);
    return true;
}

bool WaitAreaRoomContent::TryAddVisitor(Visitor& visitor) { return Take<false>(visitor); }

bool WaitAreaRoomContent::TryLoadVisitor(Visitor& visitor) { return Take<true>(visitor); }

bool WaitAreaRoomContent::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    Interactable::Wait::WaitArea* area = _waitArea.Get();
    // Waiting visitors are taken before those at a place; the places are tried, in random order,
    // only if the area yields nobody.
    bool taken = area != nullptr && area->TryGetVisitor(visitor) && visitor != nullptr;
    if (!taken) {
        Zelt::Common::Extensions::Shuffle(std::span<RoomContentEntity*>(_shuffled));
        for (RoomContentEntity* entity : _shuffled) {
            Interactable::Common::InteractionPlace* place = entity->GetInteractionPlace();
            if (entity->IsOpen() && place != nullptr && place->TryGetVisitor(visitor) && visitor != nullptr) {
                taken = true;
                break;
            }
        }
    }
    if (!taken) {
        visitor = nullptr;
        return false;
    }
    // Only the count changes: the caller now has the visitor, and VisitorLeft is not raised.
    SetVisitorCount(VisitorCount() - 1);
    return true;
}

void WaitAreaRoomContent::Release(Visitor& visitor) {
    // Lowered before the event, so a listener that lets the next visitor in finds the spot already
    // open in the count.
    SetVisitorCount(VisitorCount() - 1);
    _visitorLeft.Raise(visitor);
}

} // namespace Game::GameWorld::Rooms::Content
