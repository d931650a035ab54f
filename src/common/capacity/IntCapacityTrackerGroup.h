#pragma once

#include <string>
#include <vector>

#include "common/capacity/ICapacity.h"

namespace Zelt::Common::Capacity {

// Sums the current values and the maxima of its members. A member's ValueChanged recomputes only
// the current sum, its MaxValueChanged only the maximum sum; each write raises its event even when
// the sum is unchanged. Members must outlive the group.
class IntCapacityTrackerGroup : public ICapacity<int> {
public:
    IntCapacityTrackerGroup() = default;
    ~IntCapacityTrackerGroup() override;
    IntCapacityTrackerGroup(const IntCapacityTrackerGroup&) = delete;
    IntCapacityTrackerGroup& operator=(const IntCapacityTrackerGroup&) = delete;

    Engine::EventSource<int>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<int>& MaxValueChanged() override { return _maxValueChanged; }
    int Value() const override { return _value; }
    int MaxValue() const override { return _maxValue; }

    void AddTrackable(ICapacity<int>& trackable, bool isRecalculate);
    // Does nothing for a trackable the group does not hold.
    void RemoveTrackable(ICapacity<int>& trackable, bool isRecalculate);
    // The maximum first, then the current sum: listeners see MaxValueChanged before ValueChanged.
    void Recalculate();

    std::string ToString() const;

private:
    void RecalculateValue();
    void RecalculateMaxValue();
    void TrackableOnValueChanged(int value);
    void TrackableOnMaxValueChanged(int maxValue);

    int _value = 0;
    int _maxValue = 0;
    std::vector<ICapacity<int>*> _trackables;
    Engine::Event<int> _valueChanged;
    Engine::Event<int> _maxValueChanged;
};

} // namespace Zelt::Common::Capacity
