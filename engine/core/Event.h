#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/StableVector.h"

namespace Engine {

// Identifies a callable handler (a lambda or function object) so that it can be removed again.
// Member-function handlers need no handle: they are identified by (object, method).
struct EventHandle {
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    friend bool operator==(EventHandle, EventHandle) = default;
};

// The subscribing side of a multicast event: what an interface hands out, so that
// only the owner of the event can raise it.
//
// Rules, relied on throughout the game:
// - Adding the same handler twice calls it twice; a removal takes away one occurrence
//   (the most recently added one). Removing a handler that is not there does nothing.
// - A raise calls the handlers that were registered when it began, in order of
//   registration. Handlers added during a raise are first called by the next raise.
//   A handler removed during a raise is not called any more, even later in the same
//   raise: its object may already be gone.
// - A raise allocates nothing, and it survives the event being destroyed by a handler.
template <typename... Args>
class EventSource {
public:
    EventSource() = default;
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    ~EventSource() {
        if (_destroyedFlag != nullptr) {
            *_destroyedFlag = true;
        }
    }

    // Subscribes a member function: event.Add<&Shelf::OnOpened>(this).
    template <auto Method, typename T>
    void Add(T* object) {
        Slot slot;
        slot.Object = const_cast<void*>(static_cast<const void*>(object));
        slot.Tag = &MethodTag<Method>::Id;
        slot.Thunk = [](void* o, Args... args) { (static_cast<T*>(o)->*Method)(args...); };
        Append(std::move(slot));
    }

    template <auto Method, typename T>
    void Remove(T* object) {
        RemoveWhere([&](const Slot& s) {
            return s.Object == static_cast<const void*>(object) && s.Tag == &MethodTag<Method>::Id;
        });
    }

    // Subscribes any callable; the returned handle removes it again.
    template <typename F>
    EventHandle Add(F&& handler) {
        Slot slot;
        slot.Function = std::function<void(Args...)>(std::forward<F>(handler));
        slot.Handle = EventHandle{++_nextHandle};
        EventHandle handle = slot.Handle;
        Append(std::move(slot));
        return handle;
    }

    void Remove(EventHandle handle) {
        if (!handle) {
            return;
        }
        RemoveWhere([&](const Slot& s) { return s.Handle == handle; });
    }

    // The number of live subscriptions.
    std::size_t Count() const { return _liveCount; }
    bool HasSubscribers() const { return _liveCount != 0; }

protected:
    void RaiseImpl(Args... args) {
        if (_liveCount == 0) {
            return;
        }
        RaiseScope scope(*this);
        const std::size_t count = _slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = _slots[i];
            if (!slot.Alive) {
                continue;
            }
            if (slot.Thunk != nullptr) {
                slot.Thunk(slot.Object, args...);
            } else {
                slot.Function(args...);
            }
            if (scope.Destroyed) {
                return; // a handler destroyed this event: stop touching it
            }
        }
    }

    void ClearImpl() {
        if (_raiseDepth > 0) {
            for (std::size_t i = 0; i < _slots.size(); ++i) {
                _slots[i].Alive = false;
            }
            _hasDeadSlots = !_slots.empty();
        } else {
            _slots.clear();
        }
        _liveCount = 0;
    }

private:
    template <auto Method>
    struct MethodTag {
        static inline const char Id = 0;
    };

    // Marks a raise in progress, and undoes that however the raise ends (a handler may throw,
    // or destroy the event). Nested raises chain their flags, so every level learns of a
    // destruction.
    struct RaiseScope {
        explicit RaiseScope(EventSource& e) : Owner(e), Outer(e._destroyedFlag) {
            e._destroyedFlag = &Destroyed;
            ++e._raiseDepth;
        }
        ~RaiseScope() {
            if (Destroyed) {
                if (Outer != nullptr) {
                    *Outer = true;
                }
                return;
            }
            Owner._destroyedFlag = Outer;
            if (--Owner._raiseDepth == 0 && Owner._hasDeadSlots) {
                Owner.Compact();
            }
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

        EventSource& Owner;
        bool* Outer;
        bool Destroyed = false;
    };

    struct Slot {
        void* Object = nullptr;
        const void* Tag = nullptr;
        void (*Thunk)(void*, Args...) = nullptr;
        std::function<void(Args...)> Function;
        EventHandle Handle;
        bool Alive = true;
    };

    // Slots stay in place while a raise appends, so a running handler is never moved; removals
    // and re-additions outside a raise reuse the memory, so subscribing allocates only to grow.
    void Append(Slot&& slot) {
        _slots.push_back(std::move(slot));
        ++_liveCount;
    }

    template <typename Pred>
    void RemoveWhere(Pred pred) {
        for (std::size_t i = _slots.size(); i-- > 0;) {
            Slot& s = _slots[i];
            if (!s.Alive || !pred(s)) {
                continue;
            }
            --_liveCount;
            if (_raiseDepth > 0) {
                s.Alive = false;
                _hasDeadSlots = true;
            } else {
                _slots.erase(i);
            }
            return;
        }
    }

    void Compact() {
        std::size_t out = 0;
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].Alive) {
                if (out != i) {
                    _slots[out] = std::move(_slots[i]);
                }
                ++out;
            }
        }
        _slots.truncate(out);
        _hasDeadSlots = false;
    }

    StableVector<Slot> _slots;
    std::size_t _liveCount = 0;
    std::uint64_t _nextHandle = 0;
    int _raiseDepth = 0;
    bool _hasDeadSlots = false;
    bool* _destroyedFlag = nullptr;
};

// A multicast event owned by the object that raises it.
template <typename... Args>
class Event : public EventSource<Args...> {
public:
    void Raise(Args... args) { this->RaiseImpl(args...); }
    void Clear() { this->ClearImpl(); }
};

} // namespace Engine
