#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Object.h"

namespace Game::Visitors::Common {

// A callback that belongs to a scene object (the place, way or holder it calls into) and runs
// only while that object lives. A visitor's movement keeps the callbacks of its walk and its
// turn for seconds, and the object that gave them may be destroyed meanwhile; held this way,
// the callback is dropped with its owner instead of calling into freed memory.
//
// The owner is watched through its lifetime token (a WeakRef), so holding a callback takes a
// reference count and no allocation; the std::function allocates nothing either as long as
// the capture is small (two pointers, or a pointer and a number).
class OwnedCallback {
public:
    using Function = std::function<void()>;

    OwnedCallback() = default;
    OwnedCallback(const Engine::Object& owner, Function function) : _owner(&owner), _function(std::move(function)) {}

    // Something to run, and its owner still alive.
    bool IsLive() const { return _function && _owner; }
    explicit operator bool() const { return IsLive(); }

    // Drops the callback without running it.
    void Reset() {
        _owner.Reset();
        _function = nullptr;
    }

    // Runs the callback if its owner is alive. It is used up first, so the callback may give
    // its holder the next one (the next leg of a walk) or destroy its own owner.
    void Run() {
        OwnedCallback taken = std::move(*this);
        Reset();
        if (taken.IsLive()) {
            taken._function();
        }
    }

private:
    Engine::WeakRef<const Engine::Object> _owner;
    Function _function;
};

} // namespace Game::Visitors::Common
