#pragma once

#include "engine/core/Event.h"

namespace Zelt::Common::Progress {

// A count towards a target, kept within [0, target]. Once the target is reached the counter stays
// full, even if the count falls again, until Reset.
class IntProgress {
public:
    // Throws Engine::ArgumentError when the target is below 0.
    IntProgress(int current, int target);
    IntProgress(const IntProgress&) = delete;
    IntProgress& operator=(const IntProgress&) = delete;

    Engine::EventSource<bool>& Fulled() { return _fulled; }

    int Current() const { return _current; }
    int Target() const { return _target; }
    bool IsFull() const { return _isFull; }

    // Throws Engine::ArgumentError when the target is below 0.
    void Add(int value);
    void Reset();

private:
    int _current;
    int _target;
    bool _isFull = false;
    Engine::Event<bool> _fulled;
};

} // namespace Zelt::Common::Progress
