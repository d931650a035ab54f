/*
 * Turns a capacity tracker into a yes-or-no condition about free room. Both tracker events lead to
 * Evaluate, which compares the two numbers again and announces the answer only when it flips.
 */
#include "common/conditions/IntValueCapacityTrackerCondition.h"

#include "engine/core/Errors.h"

namespace Zelt::Common::Conditions {

IntValueCapacityTrackerCondition::IntValueCapacityTrackerCondition(Capacity::IntValueCapacityTracker& capacityTracker)
    : _capacityTracker(&capacityTracker) {
    _capacityTracker->ValueChanged().Add<&IntValueCapacityTrackerCondition::CapacityTrackerOnValueChanged>(this);
    // A raised maximum can free room without the current value moving, so both events matter.
    _capacityTracker->MaxValueChanged().Add<&IntValueCapacityTrackerCondition::CapacityTrackerOnValueChanged>(this);
    Evaluate();
}

IntValueCapacityTrackerCondition::~IntValueCapacityTrackerCondition() {
    _capacityTracker->ValueChanged().Remove<&IntValueCapacityTrackerCondition::CapacityTrackerOnValueChanged>(this);
    _capacityTracker->MaxValueChanged().Remove<&IntValueCapacityTrackerCondition::CapacityTrackerOnValueChanged>(this);
}

void IntValueCapacityTrackerCondition::SetActive(bool) { throw Engine::NotImplementedError(); }

void IntValueCapacityTrackerCondition::Evaluate() {
    // The first Value() yields the observable, the second its int. 4 of 5 holds, while 5 of 5 does
    // not.
    const bool isCorrect = _capacityTracker->Value().Value() < _capacityTracker->MaxValue().Value();
    if (isCorrect == _isCorrect) {
        return;
    }
    _isCorrect = isCorrect;
    _correctChanged.Raise(_isCorrect);
}

void IntValueCapacityTrackerCondition::CapacityTrackerOnValueChanged(Values::IValue<int>&) { Evaluate(); }

} // namespace Zelt::Common::Conditions
