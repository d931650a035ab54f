#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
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

namespace Detail {

// The handler of a subscription made with a callable. A callable up to the size of four pointers
// (a lambda capturing a few references, or a std::function) is kept in place, so subscribing
// it allocates nothing; a bigger one is kept on the heap. Move-only: a moved-from one is empty.
// Written here rather than taken from <functional> to keep this header, which nearly every
// file includes, small.
template <typename... Args>
class EventCallable {
public:
    EventCallable() = default;

    template <typename F>
    explicit EventCallable(F&& callable) {
        using Stored = std::remove_cvref_t<F>;
        if constexpr (StoredInPlace<Stored>) {
            ::new (static_cast<void*>(_storage)) Stored(std::forward<F>(callable));
            _ops = &InPlaceOps<Stored>;
        } else {
            ::new (static_cast<void*>(_storage)) Stored*(new Stored(std::forward<F>(callable)));
            _ops = &HeapOps<Stored>;
        }
    }

    EventCallable(EventCallable&& other) noexcept { TakeFrom(other); }
    EventCallable& operator=(EventCallable&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    EventCallable(const EventCallable&) = delete;
    EventCallable& operator=(const EventCallable&) = delete;
    ~EventCallable() { Reset(); }

    explicit operator bool() const { return _ops != nullptr; }

    void operator()(Args... args) { _ops->Invoke(_storage, std::forward<Args>(args)...); }

private:
    static constexpr std::size_t StorageSize = 4 * sizeof(void*);

    template <typename T>
    static constexpr bool
        StoredInPlace = sizeof(T) <= StorageSize &&
                        alignof(T) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<T>;

    struct Ops {
        void (*Invoke)(void* storage, Args&&... args);
        // Move-constructs the callable into `to` and destroys it in `from`.
        void (*Relocate)(void* from, void* to) noexcept;
        void (*Destroy)(void* storage) noexcept;
    };

    template <typename T>
    static T& InPlace(void* storage) {
        return *std::launder(static_cast<T*>(storage));
    }
    template <typename T>
    static T*& OnHeap(void* storage) {
        return *std::launder(static_cast<T**>(storage));
    }

    template <typename T>
    static constexpr Ops InPlaceOps = {
        [](void* storage, Args&&... args) { static_cast<void>(InPlace<T>(storage)(std::forward<Args>(args)...)); },
        [](void* from, void* to) noexcept {
            ::new (to) T(std::move(InPlace<T>(from)));
            InPlace<T>(from).~T();
        },
        [](void* storage) noexcept { InPlace<T>(storage).~T(); },
    };

    template <typename T>
    static constexpr Ops HeapOps = {
        [](void* storage, Args&&... args) { static_cast<void>((*OnHeap<T>(storage))(std::forward<Args>(args)...)); },
        [](void* from, void* to) noexcept { ::new (to) T*(OnHeap<T>(from)); },
        [](void* storage) noexcept { delete OnHeap<T>(storage); },
    };

    void TakeFrom(EventCallable& other) noexcept {
        if (other._ops != nullptr) {
            other._ops->Relocate(other._storage, _storage);
            _ops = other._ops;
            other._ops = nullptr;
        }
    }

    void Reset() noexcept {
        if (_ops != nullptr) {
            _ops->Destroy(_storage);
            _ops = nullptr;
        }
    }

    alignas(std::max_align_t) unsigned char _storage[StorageSize];
    const Ops* _ops = nullptr;
};

} // namespace Detail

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
        slot.Function = Detail::EventCallable<Args...>(std::forward<F>(handler));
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
        Detail::EventCallable<Args...> Function;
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
