#pragma once

namespace Game::Visitors::Common {

// How many places of a kind a visitor has visited against how many it wants.
class PointCounter {
public:
    int Current() const { return _current; }
    int Target() const { return _target; }

    void SetCountVisitsTarget(int target, int current) {
        _target = target;
        _current = current;
    }
    void SetTarget(int target) { _target = target; }
    void Add() { ++_current; }
    bool IsCompleted() const { return _current >= _target; }

private:
    int _current = 0;
    int _target = 0;
};

} // namespace Game::Visitors::Common
