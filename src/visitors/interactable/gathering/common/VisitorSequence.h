#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <iterator>

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Gathering::Common {

// A lazy sequence of visitors, written as a coroutine that co_yields each one:
//
//     VisitorSequence Drain() {
//         Visitor* visitor = nullptr;
//         while (TryGetVisitor(visitor)) co_yield *visitor;
//     }
//
// Nothing runs until the sequence is enumerated, and each step runs only as far as the next
// visitor, so a draining sequence takes exactly the visitors it hands out: stop early and the
// rest stay where they are. A default-made sequence is empty and costs nothing; a coroutine
// sequence allocates its frame once, so keep these off per-frame paths. It is enumerated once.
class VisitorSequence {
public:
    struct promise_type {
        Visitors::Common::Visitor* Current = nullptr;
        std::exception_ptr Error;

        VisitorSequence get_return_object() {
            return VisitorSequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Visitors::Common::Visitor& visitor) noexcept {
            Current = &visitor;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() { Error = std::current_exception(); }
        // A sequence only yields; it never waits.
        template <typename U>
        std::suspend_never await_transform(U&&) = delete;
    };
    using Handle = std::coroutine_handle<promise_type>;

    class Iterator {
    public:
        using value_type = Visitors::Common::Visitor;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Handle handle) : _handle(handle) {}

        Visitors::Common::Visitor& operator*() const { return *_handle.promise().Current; }
        Iterator& operator++() {
            Step(_handle);
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return !it._handle || it._handle.done(); }

    private:
        Handle _handle;
    };

    VisitorSequence() = default;
    VisitorSequence(VisitorSequence&& other) noexcept : _handle(other._handle), _started(other._started) {
        other._handle = {};
    }
    VisitorSequence& operator=(VisitorSequence&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = other._handle;
            _started = other._started;
            other._handle = {};
        }
        return *this;
    }
    VisitorSequence(const VisitorSequence&) = delete;
    VisitorSequence& operator=(const VisitorSequence&) = delete;
    ~VisitorSequence() { Reset(); }

    // Runs the sequence to its first visitor.
    Iterator begin() {
        if (_handle && !_started) {
            _started = true;
            Step(_handle);
        }
        return Iterator(_handle);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    explicit VisitorSequence(Handle handle) : _handle(handle) {}

    static void Step(Handle handle) {
        handle.resume();
        if (handle.promise().Error) {
            std::rethrow_exception(handle.promise().Error);
        }
    }
    void Reset() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }

    Handle _handle;
    bool _started = false;
};

} // namespace Game::Interactable::Gathering::Common
