#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace Zelt::Common::Progress {

// An amount paid in towards a target (the money that opens a shelf). Unless overflow is allowed,
// the amount stops at the target. Every write raises Changed(current, target); Fulled follows when
// the full flag changes.
class DoubleProgress {
public:
    DoubleProgress(double current, double target, bool isOverflow);
    DoubleProgress(const DoubleProgress&) = delete;
    DoubleProgress& operator=(const DoubleProgress&) = delete;

    Engine::EventSource<double, double>& Changed() { return _changed; }
    Engine::EventSource<bool>& Fulled() { return _fulled; }

    double Current() const { return _current; }
    double Target() const { return _target; }
    bool IsFull() const { return _isFull; }

    void Set(double current, double target);
    void SetCurrent(double current);
    void SetTarget(double target);
    void Add(double value);
    // What is still missing: 0 once full.
    double GetLeft() const;
    void Reset();
    // (current, target)
    std::pair<double, double> GetValues() const { return {_current, _target}; }

private:
    void Check();

    double _current = 0;
    double _target = 0;
    bool _isOverflow;
    bool _isFull = false;
    Engine::Event<double, double> _changed;
    Engine::Event<bool> _fulled;
};

} // namespace Zelt::Common::Progress
