/*
 * Keeps a total of places by listening to the entities' open events and summing the whole
 * collection again on each one, so no single change has to be tracked.
 */
#include "visitors/interactable/common/InteractionPlaceCounter.h"

#include <utility>

namespace Game::Interactable::Common {

InteractionPlaceCounter::InteractionPlaceCounter(std::vector<Entry> collection) : _collection(std::move(collection)) {
    for (const Entry& entry : _collection) {
        if (entry.Entity != nullptr) {
            entry.Entity->OpenChanged().Add<&InteractionPlaceCounter::EntityOnOpenChanged>(this);
        }
    }
    // This first recount raises its event before anyone can have subscribed, so an owner reads
    // Value() once for the starting total.
    Recalculate();
}

InteractionPlaceCounter::~InteractionPlaceCounter() { Destroy(); }

void InteractionPlaceCounter::SetAdditionalPlaceCount(int count) {
    _additionalPlaceCount = count;
    Recalculate();
}

void InteractionPlaceCounter::Destroy() {
    for (const Entry& entry : _collection) {
        if (entry.Entity != nullptr) {
            entry.Entity->OpenChanged().Remove<&InteractionPlaceCounter::EntityOnOpenChanged>(this);
        }
    }
    // The emptied list leaves the destructor nothing to unsubscribe after an explicit Destroy;
    // _value keeps its last total.
    _collection.clear();
}

void InteractionPlaceCounter::EntityOnOpenChanged(bool /*isOpen*/) { Recalculate(); }

void InteractionPlaceCounter::Recalculate() {
    int places = 0;
    for (const Entry& entry : _collection) {
        // Open entities with 3 and 4 places, a closed one with 5 and 2 additional places give 3 +
        // 4 + 2 = 9.
        if (entry.Entity != nullptr && entry.Entity->IsOpen() && entry.Place != nullptr) {
            places += entry.Place->PlaceCount();
        }
    }
    _value = places + _additionalPlaceCount;
    _valueChanged.Raise(_value);
}

} // namespace Game::Interactable::Common
