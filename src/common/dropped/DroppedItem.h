#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace Zelt::Common::Dropped {

// One entry of a weighted random picker: the item, its weight, and where it sits in its
// collection (Index, and StartWeight, the sum of the weights before it). The collection keeps
// Index and StartWeight up to date; an item belongs to one collection at a time.
template <typename T>
class DroppedItem {
public:
    explicit DroppedItem(T item, int weight = 0) : Item(std::move(item)), _weight(weight) {}
    DroppedItem(const DroppedItem&) = delete;
    DroppedItem& operator=(const DroppedItem&) = delete;

    T Item;

    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    int StartWeight() const { return _startWeight; }
    void SetStartWeight(int startWeight) { _startWeight = startWeight; }

    // Weights are not negative. Every write raises WeightChanged, so the collection can
    // recompute the positions after this item.
    int Weight() const { return _weight; }
    void SetWeight(int weight) {
        _weight = weight;
        _weightChanged.Raise(*this);
    }

    // Takes the item out of its collection.
    void Remove() { _removed.Raise(*this); }

    Engine::EventSource<DroppedItem&>& WeightChanged() { return _weightChanged; }
    Engine::EventSource<DroppedItem&>& Removed() { return _removed; }

private:
    int _index = 0;
    int _startWeight = 0;
    int _weight = 0;
    Engine::Event<DroppedItem&> _weightChanged;
    Engine::Event<DroppedItem&> _removed;
};

} // namespace Zelt::Common::Dropped
