/*
 * Tracks an amount against a target: the setters and Add end in Check, which settles the amount
 * and the full flag, while Reset raises its events itself.
 */
#include "common/progress/DoubleProgress.h"

namespace Zelt::Common::Progress {

DoubleProgress::DoubleProgress(double current, double target, bool isOverflow) : _isOverflow(isOverflow) {
    Set(current, target);
}

void DoubleProgress::Set(double current, double target) {
    _current = current;
    _target = target;
    Check();
}

void DoubleProgress::SetCurrent(double current) {
    _current = current;
    Check();
}

void DoubleProgress::SetTarget(double target) {
    _target = target;
    Check();
}

void DoubleProgress::Add(double value) {
    _current += value;
    Check();
}

double DoubleProgress::GetLeft() const { return _isFull ? 0 : _target - _current; }

void DoubleProgress::Reset() {
    _current = 0;
    _changed.Raise(_current, _target);
    if (_isFull) {
        _isFull = false;
        _fulled.Raise(false);
    }
}

void DoubleProgress::Check() {
    const bool isFull = _current >= _target;
    if (isFull && !_isOverflow) {
        // At 80 of 100, adding 50 is stored as 100.
        _current = _target;
    }
    // Raised before the flag is updated, so a listener that reads IsFull here still sees the old
    // state.
    _changed.Raise(_current, _target);
    if (isFull != _isFull) {
        _isFull = isFull;
        _fulled.Raise(isFull);
    }
}

} // namespace Zelt::Common::Progress
