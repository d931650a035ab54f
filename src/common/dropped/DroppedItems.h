#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "common/dropped/DroppedItem.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"

namespace Zelt::Common::Dropped {

// A weighted random picker: each item comes up with probability weight / total weight.
//
// The collection does not own its items: whoever adds an item keeps it, changes its weight and
// removes it through the item itself (DroppedItem::Remove). An item must stay alive while it is
// in the collection; the collection unsubscribes from the items it still holds when destroyed.
template <typename T>
class DroppedItems {
public:
    class Iterator {
    public:
        using value_type = DroppedItem<T>;
        using difference_type = std::ptrdiff_t;
        using reference = DroppedItem<T>&;
        using pointer = DroppedItem<T>*;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        explicit Iterator(typename std::vector<DroppedItem<T>*>::const_iterator position) : _position(position) {}

        DroppedItem<T>& operator*() const { return **_position; }
        DroppedItem<T>* operator->() const { return *_position; }
        Iterator& operator++() {
            ++_position;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_position;
            return before;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        typename std::vector<DroppedItem<T>*>::const_iterator _position{};
    };

    DroppedItems() = default;
    DroppedItems(const DroppedItems&) = delete;
    DroppedItems& operator=(const DroppedItems&) = delete;
    ~DroppedItems() {
        for (DroppedItem<T>* item : _items) {
            Unsubscribe(*item);
        }
    }

    // Appends the item after the ones already there.
    void Add(DroppedItem<T>& item) {
        item.SetIndex(Count());
        item.SetStartWeight(_maxValue);
        item.WeightChanged().template Add<&DroppedItems::ItemOnWeightChanged>(this);
        item.Removed().template Add<&DroppedItems::ItemOnRemoved>(this);
        _maxValue += item.Weight();
        _items.push_back(&item);
    }

    // A weighted random item, or a value-initialised T when there is none to give.
    T GetRandom() const {
        const int r = Engine::Random::Shared().Range(0, _maxValue);
        for (auto position = _items.rbegin(); position != _items.rend(); ++position) {
            if ((*position)->StartWeight() <= r) {
                return (*position)->Item;
            }
        }
        return T{};
    }

    int Count() const { return static_cast<int>(_items.size()); }

    Iterator begin() const { return Iterator(_items.cbegin()); }
    Iterator end() const { return Iterator(_items.cend()); }

    // Raised, with this collection, when its last item has been removed.
    Engine::EventSource<DroppedItems&>& Cleared() { return _cleared; }

private:
    void ItemOnWeightChanged(DroppedItem<T>& item) { Restack(item.Index(), item.StartWeight()); }

    void ItemOnRemoved(DroppedItem<T>& item) {
        Unsubscribe(item);
        int index = item.Index();
        if (index < 0 || index >= Count() || _items[static_cast<std::size_t>(index)] != &item) {
            // Someone rewrote the index; find the item itself.
            const auto position = std::find(_items.begin(), _items.end(), &item);
            if (position == _items.end()) {
                return;
            }
            index = static_cast<int>(position - _items.begin());
        }
        _items.erase(_items.begin() + index);
        if (_items.empty()) {
            // Start afresh, so that items added after this start at weight 0 again.
            _maxValue = 0;
            _cleared.Raise(*this);
            return;
        }
        if (index == Count()) {
            const DroppedItem<T>& last = *_items.back();
            _maxValue = last.StartWeight() + last.Weight();
            return;
        }
        const int start = index == 0 ? 0
                                     : _items[static_cast<std::size_t>(index - 1)]->StartWeight() +
                                           _items[static_cast<std::size_t>(index - 1)]->Weight();
        Restack(index, start);
    }

    // Lays the items from `index` on end to end from `startWeight`, renumbering them.
    void Restack(int index, int startWeight) {
        _maxValue = startWeight;
        for (std::size_t i = static_cast<std::size_t>(index); i < _items.size(); ++i) {
            DroppedItem<T>& item = *_items[i];
            item.SetIndex(static_cast<int>(i));
            item.SetStartWeight(_maxValue);
            _maxValue += item.Weight();
        }
    }

    void Unsubscribe(DroppedItem<T>& item) {
        item.WeightChanged().template Remove<&DroppedItems::ItemOnWeightChanged>(this);
        item.Removed().template Remove<&DroppedItems::ItemOnRemoved>(this);
    }

    std::vector<DroppedItem<T>*> _items;
    // The total weight.
    int _maxValue = 0;
    Engine::Event<DroppedItems&> _cleared;
};

} // namespace Zelt::Common::Dropped
