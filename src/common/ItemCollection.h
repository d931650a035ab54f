#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace Zelt {

// Items keyed by a unique int id, the base of the game's state collections. Derived classes fill
// `_items`; everyone else looks items up by id and walks them in the order they were added
// (the order of the design data), which is what the game shows and saves.
//
// The items live in the collection itself and never move once added, so a T* handed out by
// GetItem stays valid until that item is removed. T may be an owned state object (even one that
// can be neither copied nor moved: it is constructed in place), or a pointer for items that
// live elsewhere.
template <typename T>
class ItemCollection {
public:
    // Walks items in insertion order and yields references to them (the values, not the ids).
    template <typename Value>
    class Iterator {
    public:
        using value_type = std::remove_const_t<Value>;
        using difference_type = std::ptrdiff_t;
        using reference = Value&;
        using pointer = Value*;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        explicit Iterator(typename std::vector<T*>::const_iterator position) : _position(position) {}

        Value& operator*() const { return **_position; }
        Value* operator->() const { return *_position; }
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
        typename std::vector<T*>::const_iterator _position{};
    };

    // The id-to-item dictionary behind a collection: unique ids, lookup by id, enumeration in
    // insertion order. Removing an item keeps the order of the others.
    class Dictionary {
    public:
        Dictionary() = default;
        // Copies would share item pointers with the original; moves keep them (map nodes stay put).
        Dictionary(const Dictionary&) = delete;
        Dictionary& operator=(const Dictionary&) = delete;
        Dictionary(Dictionary&&) = default;
        Dictionary& operator=(Dictionary&&) = default;

        // Constructs the item in place from the arguments. A repeated id is a fault in the data
        // and is refused; the collection is then unchanged.
        template <typename... Args>
        T& Add(int id, Args&&... args) {
            T* item = TryAdd(id, std::forward<Args>(args)...);
            if (item == nullptr) {
                throw Engine::ArgumentError("An item with the id " + std::to_string(id) + " has already been added");
            }
            return *item;
        }

        // As Add, but returns nullptr (and constructs nothing) when the id is taken.
        template <typename... Args>
        T* TryAdd(int id, Args&&... args) {
            _order.reserve(_order.size() + 1);
            auto [position, inserted] = _byId.try_emplace(id, std::forward<Args>(args)...);
            if (!inserted) {
                return nullptr;
            }
            _order.push_back(&position->second);
            return &position->second;
        }

        bool Remove(int id) {
            auto position = _byId.find(id);
            if (position == _byId.end()) {
                return false;
            }
            std::erase(_order, &position->second);
            _byId.erase(position);
            return true;
        }

        void Clear() {
            _order.clear();
            _byId.clear();
        }

        bool Contains(int id) const { return _byId.contains(id); }

        T* Find(int id) {
            auto position = _byId.find(id);
            return position == _byId.end() ? nullptr : &position->second;
        }
        const T* Find(int id) const {
            auto position = _byId.find(id);
            return position == _byId.end() ? nullptr : &position->second;
        }

        int Count() const { return static_cast<int>(_order.size()); }

        Iterator<T> begin() { return Iterator<T>(_order.cbegin()); }
        Iterator<T> end() { return Iterator<T>(_order.cend()); }
        Iterator<const T> begin() const { return Iterator<const T>(_order.cbegin()); }
        Iterator<const T> end() const { return Iterator<const T>(_order.cend()); }

    private:
        std::map<int, T> _byId;
        std::vector<T*> _order;
    };

    ItemCollection(const ItemCollection&) = delete;
    ItemCollection& operator=(const ItemCollection&) = delete;
    virtual ~ItemCollection() = default;

    int Count() const { return _items.Count(); }

    // The item with this id, or nullptr when there is none.
    T* GetItem(int id) { return _items.Find(id); }
    const T* GetItem(int id) const { return _items.Find(id); }

    // Whether the id exists; `item` is the item, or nullptr when it does not.
    bool TryGetItem(int id, T*& item) {
        item = _items.Find(id);
        return item != nullptr;
    }
    bool TryGetItem(int id, const T*& item) const {
        item = _items.Find(id);
        return item != nullptr;
    }

    Iterator<T> begin() { return _items.begin(); }
    Iterator<T> end() { return _items.end(); }
    Iterator<const T> begin() const { return _items.begin(); }
    Iterator<const T> end() const { return _items.end(); }

protected:
    ItemCollection() = default;

    Dictionary _items;
};

} // namespace Zelt
