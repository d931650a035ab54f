#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"
#include "visitors/common/OwnedCallback.h"

namespace Game::Visitors::Common {

// Turns its node to a target rotation at a fixed angular speed (a half turn in 0.5 s), then
// calls back. Disabled while idle, so idle visitors cost nothing per frame.
class RotationMovement : public Engine::Component {
public:
    // The time a half turn takes.
    static constexpr float MaxRotationTime = 0.5f;

    static void Describe(Engine::Fields<RotationMovement>& f);

    // Turns to the target and then runs the callback ({owner, function}), unless its owner has
    // been destroyed by then.
    void Rotate(Engine::Quaternion target, OwnedCallback callback = {});
    // Forgets the turn and its callback and goes idle.
    void Stop();

    bool IsRotating() const { return IsEnabled(); }
    float TargetRotationTime() const { return _targetRotationTime; }

    void Awake() override;
    void Update() override;

private:
    Engine::Quaternion _startRotation;
    Engine::Quaternion _targetRotation;
    float _rotationTime = 0.0f;
    float _targetRotationTime = 0.0f;
    OwnedCallback _callback;
};

} // namespace Game::Visitors::Common
