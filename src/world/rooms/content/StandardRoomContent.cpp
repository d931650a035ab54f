/*
 * Runs a floor where each visitor makes a drawn number of shelf visits. Take puts the visitor at a
 * place; when the entity there reports it leaving, EntityOnVisitorLeft sends it on to another
 * place or calls Release, which raises the floor's own VisitorLeft. The visitor count and the
 * VisitorsInside record are changed side by side on entry, removal and release, while a move
 * between shelves touches neither. A set _visitorsInside tells Destroy that there is something to
 * undo.
 */
#include "world/rooms/content/StandardRoomContent.h"

#include <algorithm>
#include <span>
#include <string>

#include "common/extensions/ListExtension.h"
#include "engine/core/Random.h"
#include "engine/serialization/Fields.h"
#include "state/BusinessState.h"
#include "state/ShelfState.h"
#include "state/VisitorsInsideState.h"
#include "visitors/common/Visitor.h"
#include "visitors/interactable/common/InteractionPlace.h"
#include "visitors/interactable/common/InteractionPlaceCounter.h"
#include "world/WorldDataError.h"
#include "world/rooms/content/RoomContentEntity.h"
#include "world/shelves/ProductsShelf.h"

namespace Game::GameWorld::Rooms::Content {

namespace {

bool Carries(const Visitor& visitor, int productId) {
    const std::vector<int>& ids = visitor.Info().ProductsIds;
    return std::find(ids.begin(), ids.end(), productId) != ids.end();
}

// Open, with its place free now, and of a kind the visitor does not carry yet.
bool IsChoosable(const RoomContentEntity& entity, const Visitor& visitor) {
    const Interactable::Common::InteractionPlace* place = entity.GetInteractionPlace();
    // Needs the shelf to exist still, as CheckData found it at Init; it is read last, only for an
    // open entity with a free place.
    return entity.IsOpen() && place != nullptr && !place->IsBusy() &&
           !Carries(visitor, entity.GetProductsShelf()->State().Config().ProductId);
}

} // namespace

// Defined here because the unique_ptr member needs the complete InteractionPlaceCounter, which the
// header only declares.
StandardRoomContent::StandardRoomContent() = default;

// Each concrete floor has to do this itself: in the base destructor, Destroy would be pure
// virtual.
StandardRoomContent::~StandardRoomContent() { Destroy(); }

void StandardRoomContent::Describe(Engine::Fields<StandardRoomContent>& f) {
    f.Include<RoomContent>();
    f.Field("_countPlacesToVisit", &StandardRoomContent::_countPlacesToVisit);
}

int StandardRoomContent::PlaceCount() const { return _placeCounter != nullptr ? _placeCounter->Value() : 0; }

// Takes the record from the business-wide state; the overload lets a caller pass another one.
void StandardRoomContent::Init() { Init(Core::BusinessState::Instance()->Shelves().VisitorsInside()); }

void StandardRoomContent::Init(Core::VisitorsInsideState& visitorsInside) {
    Destroy();
    // The pair 1 and 3 passes, 2 and 2 always gives two visits, while 0 and 3 or 3 and 1 throw.
    // Destroy has already run, so a failed repeat of Init leaves the floor torn down.
    if (_countPlacesToVisit.x < 1 || _countPlacesToVisit.y < _countPlacesToVisit.x) {
        throw WorldDataError(*this, "_countPlacesToVisit",
                             "needs 1 <= x <= y (the fewest and the most shelves a visitor visits), but x is " +
                                 std::to_string(_countPlacesToVisit.x) + " and y is " +
                                 std::to_string(_countPlacesToVisit.y));
    }
    CollectEntities();
    _visitorsInside = &visitorsInside;
    InitEntities();
    for (RoomContentEntity* entity : _entities) {
        // Follows the entity and not its place, because the entity raises this event after the
        // visitor has picked up its products.
        entity->VisitorLeft().Add<&StandardRoomContent::EntityOnVisitorLeft>(this);
    }
    // A separate copy, so that shuffling leaves _entities in the designer's order.
    _shuffled = _entities;
    _placeCounter = std::make_unique<Interactable::Common::InteractionPlaceCounter>(_entities);
    _placeCounter->ValueChanged().Add<&StandardRoomContent::PlaceCounterOnValueChanged>(this);
}

void StandardRoomContent::Destroy() {
    if (_visitorsInside == nullptr) {
        return;
    }
    // An entity already gone has let go of its place itself, and its event went with it.
    for (const auto& entity : _interactionPlaces) {
        if (RoomContentEntity* e = entity.Get()) {
            e->VisitorLeft().Remove<&StandardRoomContent::EntityOnVisitorLeft>(this);
        }
    }
    // The floor stops listening before DestroyEntities shuts the places down, so nothing raised
    // during that reaches its handlers. The counter was built from _entities and goes before that
    // list is cleared.
    _placeCounter->ValueChanged().Remove<&StandardRoomContent::PlaceCounterOnValueChanged>(this);
    _placeCounter.reset();
    DestroyEntities();
    _shuffled.clear();
    _visitorsInside = nullptr;
}

bool StandardRoomContent::IsFree() const {
    // Both tests must pass: fewer visitors than counted places, and below, an open entity whose
    // place is not busy. With 4 places and 4 visitors the first already refuses.
    if (_placeCounter == nullptr || VisitorCount() >= _placeCounter->Value()) {
        return false;
    }
    return std::any_of(_entities.begin(), _entities.end(), [](const RoomContentEntity* entity) {
        const Interactable::Common::InteractionPlace* place = entity->GetInteractionPlace();
        return entity->IsOpen() && place != nullptr && !place->IsBusy();
    });
}

// With 5 places and 3 visitors this gives 2; if the count drops to 2 places while 3 visitors are
// inside, the -1 becomes 0.
int StandardRoomContent::GetFreePlacesCount() const { return std::max(0, PlaceCount() - VisitorCount()); }

// May return nullptr although IsFree is true, namely when the visitor already carries the kind of
// every shelf with a free place.
Interactable::Common::InteractionPlace* StandardRoomContent::TryGetFreePlace(const Visitor& visitor) {
    if (!IsFree()) {
        return nullptr;
    }
    // The first match in a fresh random order wins, which makes the choice random within each of
    // the two passes.
    Zelt::Common::Extensions::Shuffle(std::span<RoomContentEntity*>(_shuffled));
    // A shelf with products of a missing kind first; an empty one only when there is none.
    for (RoomContentEntity* entity : _shuffled) {
        if (IsChoosable(*entity, visitor) && !entity->GetProductsShelf()->IsEmpty()) {
            return entity->GetInteractionPlace();
        }
    }
    for (RoomContentEntity* entity : _shuffled) {
        if (IsChoosable(*entity, visitor)) {
            return entity->GetInteractionPlace();
        }
    }
    return nullptr;
}

int StandardRoomContent::DrawVisitTarget() const {
    // The upper end of Range is exclusive, hence the + 1: the default 1 and 3 become Range(1, 4),
    // which draws 1, 2 or 3.
    return Engine::Random::Shared().Range(_countPlacesToVisit.x, _countPlacesToVisit.y + 1);
}

// Shared path for new and loaded visitors. Both get a newly drawn target, but a loaded one keeps
// the visits it has already made, while a new one starts from 0.
template <bool IsLoad>
bool StandardRoomContent::Take(Visitor& visitor) {
    if (!IsFree()) {
        return false;
    }
    Interactable::Common::InteractionPlace* place = TryGetFreePlace(visitor);
    if (place == nullptr) {
        return false;
    }
    Visitors::Common::PointCounter& points = visitor.Info().RoomContentPoints;
    // A copy, put back if the place refuses, so a failed attempt does not alter the visitor's
    // progress.
    const Visitors::Common::PointCounter before = points;
    // Set before the place has the visitor, so that a place handing it back at once counts the
    // visit against the new target.
    points.SetCountVisitsTarget(DrawVisitTarget(), IsLoad ? points.Current() : 0);
    if (!(IsLoad ? place->TryLoadVisitor(visitor) : place->TryAddVisitor(visitor))) {
        points = before;
        return false;
    }
    // Reached only after the place has accepted, so a refusal changes neither the record nor the
    // count.
    _visitorsInside->AddVisitor(visitor);
    SetVisitorCount(VisitorCount() + 1);
    return true;
}

bool StandardRoomContent::TryAddVisitor(Visitor& visitor) { return Take<false>(visitor); }

bool StandardRoomContent::TryLoadVisitor(Visitor& visitor) { return Take<true>(visitor); }

// Pulls some visitor out of a randomly chosen open place and hands it to the caller. The record
// and the count are updated as in Release, but VisitorLeft is not raised.
bool StandardRoomContent::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    if (VisitorCount() == 0) {
        return false;
    }
    Zelt::Common::Extensions::Shuffle(std::span<RoomContentEntity*>(_shuffled));
    for (RoomContentEntity* entity : _shuffled) {
        Interactable::Common::InteractionPlace* place = entity->GetInteractionPlace();
        if (entity->IsOpen() && place != nullptr && place->TryGetVisitor(visitor) && visitor != nullptr) {
            _visitorsInside->RemoveVisitor(*visitor);
            SetVisitorCount(VisitorCount() - 1);
            return true;
        }
    }
    // A failed attempt may have written to the out parameter; false goes with nullptr.
    visitor = nullptr;
    return false;
}

void StandardRoomContent::EntityOnVisitorLeft(Visitor& visitor) {
    Visitors::Common::PointCounter& points = visitor.Info().RoomContentPoints;
    // The visit just made is counted before the test, so a target of 1 releases the visitor after
    // its first shelf.
    points.Add();
    if (points.IsCompleted()) {
        Release(visitor);
        return;
    }
    // The products from the last shelf are already in the visitor's list, so that kind is passed
    // over now. With no suitable place, or a refusal, the visitor leaves short of its target.
    Interactable::Common::InteractionPlace* next = TryGetFreePlace(visitor);
    if (next == nullptr || !next->TryAddVisitor(visitor)) {
        Release(visitor);
    }
}

void StandardRoomContent::Release(Visitor& visitor) {
    // Record and count are settled before the event, so a listener that asks for free places sees
    // this visitor gone.
    _visitorsInside->RemoveVisitor(visitor);
    SetVisitorCount(VisitorCount() - 1);
    _visitorLeft.Raise(visitor);
}

// The new value is not passed on; listeners ask GetFreePlacesCount for it.
void StandardRoomContent::PlaceCounterOnValueChanged(int /*value*/) { _placeCountValueChanged.Raise(); }

} // namespace Game::GameWorld::Rooms::Content
