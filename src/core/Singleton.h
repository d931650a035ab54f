#pragma once

namespace Zelt::Common {

// A plain object that publishes its latest instance: each subclass calls SetInstance(this)
// in its constructor, so the object constructed last is the instance. An instance that is
// destroyed stops being the instance, so Instance() never dangles.
template <typename T>
class Singleton {
public:
    static T* Instance() { return _instance; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() {
        if (_base == this) {
            _base = nullptr;
            _instance = nullptr;
        }
    }

    static void SetInstance(T* value) {
        _instance = value;
        _base = value;
    }

private:
    static inline T* _instance = nullptr;
    static inline const Singleton* _base = nullptr;
};

} // namespace Zelt::Common
