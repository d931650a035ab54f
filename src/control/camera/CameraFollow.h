#pragma once

#include "engine/EngineForward.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::CameraControl {

// Keeps the camera at a fixed offset from the character, catching up smoothly after every
// frame's movement. It runs after all frame updates, so it sees where the character ended up.
class CameraFollow : public Engine::Component {
public:
    // Designer data, set before the node comes alive.
    void Set(Engine::Node* camera, Engine::Node* target, Engine::Vector3 offset, float smoothSpeed);
    Engine::Vector3 Velocity() const { return _velocity; }

    // Designer-set fields: _camera, _target, offset, _smoothSpeed.
    static void Describe(Engine::Fields<CameraFollow>& f);

    void LateUpdate() override;

private:
    Engine::WeakRef<Engine::Node> _camera;
    Engine::WeakRef<Engine::Node> _target;
    Engine::Vector3 _offset;
    // The smoothing time in physics steps.
    float _smoothSpeed = 0.0f;
    Engine::Vector3 _velocity;
};

} // namespace Game::CameraControl
