#pragma once

#include <memory>

namespace Engine {

// Base of nodes and components: anything a WeakRef can point at. When the object is
// destroyed its token is cleared, so every WeakRef to it reads empty from then on.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once a deferred destruction has been requested; the object still exists until the
    // end of the frame.
    bool IsDestroyRequested() const { return _destroyRequested; }

protected:
    void MarkDestroyRequested() { _destroyRequested = true; }

private:
    template <typename T>
    friend class WeakRef;
    // Clears the token when a destruction has been carried out.
    friend class Runtime;

    std::shared_ptr<Object*> _token;
    bool _destroyRequested = false;
};

// A non-owning reference that notices when its object has been destroyed.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) { // NOLINT: implicit from a pointer, like a pointer
        if (object != nullptr) {
            _token = static_cast<const Object*>(object)->_token;
            _object = object;
        }
    }

    T* Get() const { return (_token && *_token != nullptr) ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when it was given an object (alive or not); false when it never was.
    bool IsSet() const { return static_cast<bool>(_token); }
    void Reset() {
        _token.reset();
        _object = nullptr;
    }

private:
    std::shared_ptr<Object*> _token;
    T* _object = nullptr;
};

} // namespace Engine
