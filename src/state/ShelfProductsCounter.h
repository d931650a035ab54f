#pragma once

#include "common/values/IntValue.h"

namespace Game::Core {

// How many products lie on a shelf, and how many fit. Both start at 0; the shelf in the world
// sets the maximum to its number of places when it opens.
class ShelfProductsCounter {
public:
    ShelfProductsCounter() = default;
    ShelfProductsCounter(const ShelfProductsCounter&) = delete;
    ShelfProductsCounter& operator=(const ShelfProductsCounter&) = delete;

    Zelt::Common::Values::IntValue& Current() { return _current; }
    const Zelt::Common::Values::IntValue& Current() const { return _current; }
    Zelt::Common::Values::IntValue& MaxValue() { return _maxValue; }
    const Zelt::Common::Values::IntValue& MaxValue() const { return _maxValue; }

private:
    Zelt::Common::Values::IntValue _current{0};
    Zelt::Common::Values::IntValue _maxValue{0};
};

} // namespace Game::Core
