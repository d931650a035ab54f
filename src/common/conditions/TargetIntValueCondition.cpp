/*
 * Compares an observed int with a movable target and reports both the answer and the progress. The
 * subscription follows the active flag, while Evaluate reads the value directly and so works in
 * either state.
 */
#include "common/conditions/TargetIntValueCondition.h"

namespace Zelt::Common::Conditions {

TargetIntValueCondition::TargetIntValueCondition(Values::IValue<int>& value, int target)
    : _value(&value), _target(target) {
    _value->ValueChanged().Add<&TargetIntValueCondition::ValueOnValueChanged>(this);
    Evaluate();
}

TargetIntValueCondition::~TargetIntValueCondition() {
    // An inactive condition has already unsubscribed in SetActive.
    if (_isActive) {
        _value->ValueChanged().Remove<&TargetIntValueCondition::ValueOnValueChanged>(this);
    }
}

void TargetIntValueCondition::SetActive(bool isActive) {
    // Repeating the current state must not subscribe a second time.
    if (isActive != _isActive) {
        if (isActive) {
            _value->ValueChanged().Add<&TargetIntValueCondition::ValueOnValueChanged>(this);
        } else {
            _value->ValueChanged().Remove<&TargetIntValueCondition::ValueOnValueChanged>(this);
        }
        _isActive = isActive;
    }
    // Catches up with changes missed while inactive.
    Evaluate();
}

void TargetIntValueCondition::SetTarget(int target) {
    _target = target;
    Evaluate();
}

void TargetIntValueCondition::Evaluate() {
    const int current = _value->Value();
    const bool isCorrect = current >= _target;
    if (isCorrect != _isCorrect) {
        _isCorrect = isCorrect;
        _correctChanged.Raise(isCorrect);
    }
    // Comes after CorrectChanged, so progress listeners find the answer already settled.
    _progressChanged.Raise(_target, current);
}

void TargetIntValueCondition::ValueOnValueChanged(int) { Evaluate(); }

} // namespace Zelt::Common::Conditions
