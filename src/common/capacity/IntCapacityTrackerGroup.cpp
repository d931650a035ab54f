/*
 * Presents many int capacities as one by caching two sums, current and maximum. Members are held
 * as plain pointers and observed through both of their events, so a change in one of them leads to
 * a fresh sum over the whole list. Changes in membership refresh the sums at once only when the
 * caller asks for it.
 */
#include "common/capacity/IntCapacityTrackerGroup.h"

#include <algorithm>
#include <cstdint>

#include "common/capacity/CapacityText.h"

namespace Zelt::Common::Capacity {

IntCapacityTrackerGroup::~IntCapacityTrackerGroup() {
    for (ICapacity<int>* trackable : _trackables) {
        trackable->ValueChanged().Remove<&IntCapacityTrackerGroup::TrackableOnValueChanged>(this);
        trackable->MaxValueChanged().Remove<&IntCapacityTrackerGroup::TrackableOnMaxValueChanged>(this);
    }
}

// With isRecalculate false the cached sums stay as they were until Recalculate or a member's
// event. Several members can thus be added first and summed once: 3/10 and 2/5 then give 5/15.
void IntCapacityTrackerGroup::AddTrackable(ICapacity<int>& trackable, bool isRecalculate) {
    _trackables.push_back(&trackable);
    trackable.ValueChanged().Add<&IntCapacityTrackerGroup::TrackableOnValueChanged>(this);
    trackable.MaxValueChanged().Add<&IntCapacityTrackerGroup::TrackableOnMaxValueChanged>(this);
    if (isRecalculate) {
        Recalculate();
    }
}

void IntCapacityTrackerGroup::RemoveTrackable(ICapacity<int>& trackable, bool isRecalculate) {
    const auto found = std::find(_trackables.begin(), _trackables.end(), &trackable);
    if (found == _trackables.end()) {
        return;
    }
    // Leaves the list before the sums are rebuilt, so the departing member no longer counts.
    _trackables.erase(found);
    trackable.ValueChanged().Remove<&IntCapacityTrackerGroup::TrackableOnValueChanged>(this);
    trackable.MaxValueChanged().Remove<&IntCapacityTrackerGroup::TrackableOnMaxValueChanged>(this);
    if (isRecalculate) {
        Recalculate();
    }
}

void IntCapacityTrackerGroup::Recalculate() {
    RecalculateMaxValue();
    RecalculateValue();
}

std::string IntCapacityTrackerGroup::ToString() const { return CapacityText(_value, _maxValue); }

// The sums wrap like the members' own int arithmetic instead of overflowing.
void IntCapacityTrackerGroup::RecalculateValue() {
    std::uint32_t sum = 0;
    // Summing from scratch needs no record of a member's previous value. An empty group sums to 0.
    for (ICapacity<int>* trackable : _trackables) {
        sum += static_cast<std::uint32_t>(trackable->Value());
    }
    _value = static_cast<int>(sum);
    _valueChanged.Raise(_value);
}

void IntCapacityTrackerGroup::RecalculateMaxValue() {
    std::uint32_t sum = 0;
    for (ICapacity<int>* trackable : _trackables) {
        sum += static_cast<std::uint32_t>(trackable->MaxValue());
    }
    _maxValue = static_cast<int>(sum);
    _maxValueChanged.Raise(_maxValue);
}

void IntCapacityTrackerGroup::TrackableOnValueChanged(int) { RecalculateValue(); }

void IntCapacityTrackerGroup::TrackableOnMaxValueChanged(int) { RecalculateMaxValue(); }

} // namespace Zelt::Common::Capacity
