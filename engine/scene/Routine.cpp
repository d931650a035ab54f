#include "engine/scene/Routine.h"

#include "engine/core/Errors.h"
#include "engine/scene/Time.h"

namespace Engine {

std::suspend_always Routine::promise_type::await_transform(WaitFrame) {
    Wait = WaitKind::Frame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    Wait = WaitKind::ScaledUntil;
    Until = Time::TimeSinceStart() + static_cast<double>(wait.Seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds wait) {
    Wait = WaitKind::RealUntil;
    Until = Time::UnscaledTime() + static_cast<double>(wait.Seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    // The scheduler takes the inner frame over and runs its first step as soon as this one
    // has suspended; an empty routine is simply stepped over.
    Handle handle = inner.Release();
    if (!handle) {
        Wait = WaitKind::None;
        Inner = nullptr;
        return {};
    }
    handle.promise().Outer = Handle::from_promise(*this);
    Inner = &handle.promise();
    Wait = WaitKind::Inner;
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

void Routine::Reset() { throw NotSupportedError("Resetting a routine is not supported."); }

} // namespace Engine
