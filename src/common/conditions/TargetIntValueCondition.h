#pragma once

#include "common/ICondition.h"
#include "common/values/IValue.h"
#include "engine/core/Event.h"

namespace Zelt::Common::Conditions {

// Holds once a value has reached a target (Value >= Target): a level needed before a purchase.
// It evaluates when built, at every change of the value while active, on SetTarget and on
// SetActive. CorrectChanged is raised only when the answer changes, ProgressChanged(target,
// value) at every evaluation, for progress labels. The value must outlive the condition.
class TargetIntValueCondition : public ICondition {
public:
    TargetIntValueCondition(Values::IValue<int>& value, int target);
    ~TargetIntValueCondition() override;
    TargetIntValueCondition(const TargetIntValueCondition&) = delete;
    TargetIntValueCondition& operator=(const TargetIntValueCondition&) = delete;

    Engine::EventSource<bool>& CorrectChanged() override { return _correctChanged; }
    Engine::EventSource<int, int>& ProgressChanged() { return _progressChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    // Inactive, it stops following the value; either way it evaluates once.
    void SetActive(bool isActive) override;
    bool IsActive() const { return _isActive; }

    Values::IValue<int>& Value() const { return *_value; }
    int Target() const { return _target; }
    void SetTarget(int target);

private:
    void Evaluate();
    void ValueOnValueChanged(int value);

    Values::IValue<int>* _value;
    int _target;
    bool _isCorrect = false;
    bool _isActive = true;
    Engine::Event<bool> _correctChanged;
    Engine::Event<int, int> _progressChanged;
};

} // namespace Zelt::Common::Conditions
