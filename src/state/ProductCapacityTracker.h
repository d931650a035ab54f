#pragma once

#include "common/values/IntValue.h"
#include "common/values/groups/IntValueGroup.h"
#include "engine/core/Event.h"

namespace Game::Core {

class ShelfProductsCounter;

// How many products of one kind the store holds against how many its shelves take: Current sums
// the products on the shelves and those carried about outside them, MaxValue sums the shelves'
// places. Changed(current, maximum) follows every change of either sum.
//
// The shelf counters it sums must outlive it, or be let go first with Destroy() (the shelf
// collection does that before its shelves go).
class ProductCapacityTracker {
public:
    ProductCapacityTracker();
    ~ProductCapacityTracker();
    ProductCapacityTracker(const ProductCapacityTracker&) = delete;
    ProductCapacityTracker& operator=(const ProductCapacityTracker&) = delete;

    Engine::EventSource<int, int>& Changed() { return _changed; }

    Zelt::Common::Values::Groups::IntValueGroup& Current() { return _current; }
    const Zelt::Common::Values::Groups::IntValueGroup& Current() const { return _current; }
    Zelt::Common::Values::Groups::IntValueGroup& MaxValue() { return _maxValue; }
    const Zelt::Common::Values::Groups::IntValueGroup& MaxValue() const { return _maxValue; }

    // Counts the shelf in: its products in Current, its places in MaxValue.
    void Add(ShelfProductsCounter& counter);
    // A product of this kind was picked up from a rack (+1) or laid down or thrown away (−1).
    void AddCurrent();
    void RemoveCurrent();
    bool IsFull() const;

    // Lets go of every counter it sums; the sums keep their last values.
    void Destroy();

private:
    void CurrentOnValueChanged(int current);
    void MaxValueOnValueChanged(int maximum);

    // Declared before the groups: a group lets go of its members when it goes.
    Zelt::Common::Values::IntValue _generalCurrent{0};
    Zelt::Common::Values::Groups::IntValueGroup _current;
    Zelt::Common::Values::Groups::IntValueGroup _maxValue;
    Engine::Event<int, int> _changed;
};

} // namespace Game::Core
