#pragma once

#include "common/ICondition.h"
#include "common/capacity/IntValueCapacityTracker.h"

namespace Zelt::Common::Conditions {

// Holds while the tracker is not full (current value < maximum). The tracker must outlive it.
class IntValueCapacityTrackerCondition : public ICondition {
public:
    explicit IntValueCapacityTrackerCondition(Capacity::IntValueCapacityTracker& capacityTracker);
    ~IntValueCapacityTrackerCondition() override;
    IntValueCapacityTrackerCondition(const IntValueCapacityTrackerCondition&) = delete;
    IntValueCapacityTrackerCondition& operator=(const IntValueCapacityTrackerCondition&) = delete;

    Engine::EventSource<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    // Not supported: throws Engine::NotImplementedError.
    void SetActive(bool isActive) override;

private:
    void Evaluate();
    // Serves both the tracker's ValueChanged and its MaxValueChanged.
    void CapacityTrackerOnValueChanged(Values::IValue<int>& value);

    Capacity::IntValueCapacityTracker* _capacityTracker;
    bool _isCorrect = false;
    Engine::Event<bool> _correctChanged;
};

} // namespace Zelt::Common::Conditions
