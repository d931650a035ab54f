/*
 * Counts towards a fixed target: Add clamps the count and sets the full flag, and Reset clears
 * both.
 */
#include "common/progress/IntProgress.h"

#include <string>

#include "common/increments/IntWrapping.h"
#include "engine/core/Errors.h"

namespace Zelt::Common::Progress {

// Adding 0 puts the starting count through the same clamp and full check, so 7 of 5 starts as 5
// and full.
IntProgress::IntProgress(int current, int target) : _current(current), _target(target) { Add(0); }

void IntProgress::Add(int value) {
    if (_target < 0) {
        throw Engine::ArgumentError("Invalid clamp bounds: the minimum 0 is greater than the target " +
                                    std::to_string(_target));
    }
    const int sum = Increments::WrapAdd(_current, value);
    _current = sum < 0 ? 0 : (sum > _target ? _target : sum);
    if (_current == _target && !_isFull) {
        _isFull = true;
        _fulled.Raise(true);
    }
}

void IntProgress::Reset() {
    _current = 0;
    if (_isFull) {
        _isFull = false;
        _fulled.Raise(false);
    }
}

} // namespace Zelt::Common::Progress
