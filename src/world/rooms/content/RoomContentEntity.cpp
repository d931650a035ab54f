/*
 * Joins one interaction place to one shelf: when a visitor leaves the place, products move from
 * the shelf into the visitor's list, and the entity then raises its own VisitorLeft. Init copies
 * the open state from the shelf's state and, if that is closed, waits for its change.
 * _followedPlace and _waitedShelf remember the live subscriptions, which Destroy undoes.
 */
#include "world/rooms/content/RoomContentEntity.h"

#include "engine/core/Random.h"
#include "engine/serialization/Fields.h"
#include "state/ShelfState.h"
#include "visitors/common/Visitor.h"
#include "visitors/interactable/common/InteractionPlace.h"
#include "world/WorldDataError.h"
#include "world/products/Product.h"
#include "world/shelves/ProductPlaceGroup.h"
#include "world/shelves/ProductsShelf.h"

namespace Game::GameWorld::Rooms::Content {

namespace {

// A second product is taken when a draw from 0 to 999 is above this: 499 times in 1000.
constexpr int SecondProductDraw = 500;

} // namespace

void RoomContentEntity::Describe(Engine::Fields<RoomContentEntity>& f) {
    f.Field("_id", &RoomContentEntity::_id);
    f.Field("_interactionPlace", &RoomContentEntity::_interactionPlace);
    f.Field("_productsShelf", &RoomContentEntity::_productsShelf);
}

// Repeats the teardown for an entity that was never destroyed explicitly; after an earlier Destroy
// both remembered subscriptions are empty and nothing happens.
RoomContentEntity::~RoomContentEntity() { Destroy(); }

void RoomContentEntity::CheckData() const {
    if (_interactionPlace.Get() == nullptr) {
        throw WorldDataError(*this, "_interactionPlace", "names no interaction place");
    }
    const GameWorld::ProductsShelf* shelf = _productsShelf.Get();
    if (shelf == nullptr) {
        throw WorldDataError(*this, "_productsShelf", "names no shelf");
    }
    // Init calls State() on the shelf right after this check, so a shelf that is not bound to its
    // state has to be turned away here.
    if (!shelf->IsInit()) {
        throw WorldDataError(*this, "_productsShelf",
                             "the shelf \"" + shelf->GetNode().Name() + "\" is in no shelf list, so it has no state");
    }
}

void RoomContentEntity::Init() {
    // Drops the subscriptions of an earlier Init, so that a second one does not handle each
    // departure twice.
    Destroy();
    CheckData();
    Core::ShelfState& state = _productsShelf->State();
    SetIsOpen(state.IsOpen());
    Interactable::Common::InteractionPlace& place = *_interactionPlace;
    place.Init();
    place.VisitorLeft().Add<&RoomContentEntity::InteractionPlaceOnVisitorLeft>(this);
    _followedPlace = &place;
    // An entity that starts open never subscribes to the shelf state, since it has no further
    // change to wait for.
    if (!_isOpen) {
        _waitedShelf = &state;
        state.OpenChanged().Add<&RoomContentEntity::ShelfStateOnOpenChanged>(this);
    }
}

void RoomContentEntity::Destroy() {
    StopWaitingForOpen();
    if (auto* place = _followedPlace.Get()) {
        place->VisitorLeft().Remove<&RoomContentEntity::InteractionPlaceOnVisitorLeft>(this);
        place->Destroy();
    }
    _followedPlace.Reset();
}

bool RoomContentEntity::TryPickUpProduct(Visitor& visitor) {
    GameWorld::ProductsShelf* shelf = _productsShelf.Get();
    ProductPlaceGroup* group = shelf != nullptr ? shelf->PlaceGroup() : nullptr;
    Product* product = nullptr;
    // A missing shelf, a missing group and a shelf with nothing to give all end in the same false,
    // with the visitor's list untouched.
    if (group == nullptr || !group->TryGetProduct(product) || product == nullptr) {
        return false;
    }
    visitor.Info().ProductsIds.push_back(product->Id());
    product->DestroyWithAnimation();
    return true;
}

void RoomContentEntity::SetIsOpen(bool isOpen) {
    // Keeps OpenChanged to real changes: setting the same value again raises nothing.
    if (_isOpen == isOpen) {
        return;
    }
    _isOpen = isOpen;
    _openChanged.Raise(isOpen);
}

void RoomContentEntity::InteractionPlaceOnVisitorLeft(Visitor& visitor) {
    // Drawn before the first pickup, so a departure uses up one number even at an empty shelf. A
    // draw of 500 gives one product, 501 gives two if the shelf still has a second.
    const int draw = Engine::Random::Shared().Range(0, 1000);
    if (TryPickUpProduct(visitor) && draw > SecondProductDraw) {
        TryPickUpProduct(visitor);
    }
    _visitorLeft.Raise(visitor);
}

void RoomContentEntity::ShelfStateOnOpenChanged(Core::ShelfState& shelf, bool /*isOpen*/) {
    // Open is for good: one change is all this waits for.
    StopWaitingForOpen();
    SetIsOpen(shelf.IsOpen());
}

void RoomContentEntity::StopWaitingForOpen() {
    // The pointer doubles as the subscribed flag, so calling this twice, or without a wait, does
    // nothing.
    if (_waitedShelf != nullptr) {
        _waitedShelf->OpenChanged().Remove<&RoomContentEntity::ShelfStateOnOpenChanged>(this);
        _waitedShelf = nullptr;
    }
}

} // namespace Game::GameWorld::Rooms::Content
