/*
 * Counts open points by going through the full list again whenever a watched point reports a
 * change. Two lists are kept: one to count, the other to unsubscribe from.
 */
#include "visitors/interactable/common/InteractionPointCounter.h"

#include <utility>

namespace Game::Interactable::Common {

InteractionPointCounter::InteractionPointCounter(std::vector<Zelt::Common::IOpenable*> collection)
    : _collection(std::move(collection)) {
    for (Zelt::Common::IOpenable* point : _collection) {
        if (point != nullptr && !point->IsOpen()) {
            point->OpenChanged().Add<&InteractionPointCounter::PointOnOpenChanged>(this);
            // Only non-null points get in here, which is why the destructor can use them without a
            // check.
            _watched.push_back(point);
        }
    }
    Recalculate();
}

InteractionPointCounter::~InteractionPointCounter() {
    for (Zelt::Common::IOpenable* point : _watched) {
        point->OpenChanged().Remove<&InteractionPointCounter::PointOnOpenChanged>(this);
    }
}

void InteractionPointCounter::SetValue(int value) {
    // A value set from outside lasts until the next event of a watched point, when the recount
    // replaces it.
    _value = value;
    _valueChanged.Raise(_value);
}

void InteractionPointCounter::PointOnOpenChanged(bool /*isOpen*/) { Recalculate(); }

void InteractionPointCounter::Recalculate() {
    int open = 0;
    for (const Zelt::Common::IOpenable* point : _collection) {
        if (point != nullptr && point->IsOpen()) {
            ++open;
        }
    }
    SetValue(open);
}

} // namespace Game::Interactable::Common
