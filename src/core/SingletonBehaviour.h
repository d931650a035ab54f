#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

namespace Zelt::Common {

namespace Detail {

// The scenes of the current runtime, or nullptr when none runs. Kept in the .cpp so that the
// many singleton headers do not pull in the runtime.
Engine::SceneManager* CurrentScenes();

} // namespace Detail

// A scene component of which one instance is wanted. The first instance wins: a second one
// created while the first is alive destroys its own node. Instance() never creates one; it
// looks the loaded scenes up again whenever the stored instance is missing or destroyed.
// Subclasses set themselves up in OnAwake, not in Awake.
template <typename T>
class SingletonBehaviour : public Engine::Component {
public:
    static T* Instance() {
        if (!_instance) {
            _instance = Find();
        }
        return _instance.Get();
    }

    void Awake() override {
        T* stored = _instance.Get();
        if (stored != nullptr && stored != static_cast<T*>(this)) {
            Engine::Destroy(GetNode());
            return;
        }
        SetInstance(Instance());
        OnAwake();
    }

protected:
    // Stores the value only when nothing is stored yet; a destroyed instance still counts
    // as stored (Instance() replaces it on the next lookup).
    static void SetInstance(T* value) {
        if (!_instance.IsSet()) {
            _instance = value;
        }
    }

    virtual void OnAwake() {}

private:
    static T* Find() {
        Engine::SceneManager* scenes = Detail::CurrentScenes();
        return scenes != nullptr ? scenes->FindFirst<T>(true) : nullptr;
    }

    static inline Engine::WeakRef<T> _instance;
};

} // namespace Zelt::Common
