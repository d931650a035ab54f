#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace Engine {

// Identifies a routine started on a component.
struct RoutineHandle {
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Awaitables for routines.
struct WaitFrame {};
// Waits for the given number of seconds of scaled game time.
struct WaitSeconds {
    float Seconds = 0.0f;
};
// Waits for the given number of seconds of real (unscaled) time.
struct WaitRealSeconds {
    float Seconds = 0.0f;
};

// A frame-stepped routine: a C++20 coroutine that waits for frames or seconds.
//
//     Engine::Routine Blink(Node& node) {
//         co_await Engine::WaitSeconds{0.25f};
//         node.SetActive(false);
//     }
//     component.StartRoutine(Blink(node));
//
// Awaiting another Routine runs it in place: its first step runs at once, and the outer
// routine resumes once it has finished (at once, if it finished without waiting). A routine is
// started through Component::StartRoutine and resumed by the frame loop after every Update of
// the frame. Every wait lasts at least until the next frame, even WaitSeconds{0}. An exception
// that escapes a routine is logged as an error and ends that routine, together with the
// routines awaiting it.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, ScaledUntil, RealUntil, Inner };

    struct promise_type {
        WaitKind Wait = WaitKind::None;
        double Until = 0.0;            // for the timed waits: the time to resume at
        promise_type* Inner = nullptr; // the routine awaited in place
        Handle Outer;                  // the routine waiting for this one
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        std::suspend_always await_transform(WaitFrame);
        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(WaitRealSeconds wait);
        std::suspend_always await_transform(Routine&& inner);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return !_handle || _handle.done(); }

    // Routines cannot be rewound: always raises NotSupportedError.
    [[noreturn]] void Reset();

    // Used by the frame loop.
    Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

} // namespace Engine
