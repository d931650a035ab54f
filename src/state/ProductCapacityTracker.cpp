/*
 * Keeps two running sums, products held and places available, and reports them as a pair. The held
 * sum includes an internal counter for products off the shelves, and a change in either group
 * raises Changed with the other group's present value.
 */
#include "state/ProductCapacityTracker.h"

#include <memory>

#include "common/values/groups/matchgroup/AdditionIntMatchGroup.h"
#include "state/ShelfProductsCounter.h"

namespace Game::Core {

using Zelt::Common::Values::Groups::MatchGroup::AdditionIntMatchGroup;

ProductCapacityTracker::ProductCapacityTracker()
    : _current(std::make_unique<AdditionIntMatchGroup>()), _maxValue(std::make_unique<AdditionIntMatchGroup>()) {
    // Joined before the handler is attached, so this first recalculation raises no Changed.
    _current.Add(_generalCurrent, true);
    _current.ValueChanged().Add<&ProductCapacityTracker::CurrentOnValueChanged>(this);
    _maxValue.ValueChanged().Add<&ProductCapacityTracker::MaxValueOnValueChanged>(this);
}

ProductCapacityTracker::~ProductCapacityTracker() {
    _current.ValueChanged().Remove<&ProductCapacityTracker::CurrentOnValueChanged>(this);
    _maxValue.ValueChanged().Remove<&ProductCapacityTracker::MaxValueOnValueChanged>(this);
}

void ProductCapacityTracker::Add(ShelfProductsCounter& counter) {
    _current.Add(counter.Current(), true);
    _maxValue.Add(counter.MaxValue(), true);
    // The two adds recalculate one after the other, so listeners can first see the new current
    // with the old maximum. With sums 2 and 4, a shelf holding 3 of 6 gives (5, 4), then (5, 10);
    // this last raise reports the settled pair.
    _changed.Raise(_current.Value(), _maxValue.Value());
}

void ProductCapacityTracker::AddCurrent() { _generalCurrent.Add(1); }

void ProductCapacityTracker::RemoveCurrent() { _generalCurrent.Add(-1); }

// Carried products use up places too: 4 on the shelves and 2 carried fill 6 places. With both sums
// at 0 the answer is also true.
bool ProductCapacityTracker::IsFull() const { return _current.Value() >= _maxValue.Value(); }

void ProductCapacityTracker::Destroy() {
    // This lets go of _generalCurrent as well, and only the constructor adds it, so AddCurrent and
    // RemoveCurrent no longer reach the sum afterwards.
    _current.Destroy();
    _maxValue.Destroy();
}

void ProductCapacityTracker::CurrentOnValueChanged(int current) { _changed.Raise(current, _maxValue.Value()); }

void ProductCapacityTracker::MaxValueOnValueChanged(int maximum) { _changed.Raise(_current.Value(), maximum); }

} // namespace Game::Core
