#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Tween.h"

namespace Zelt::UI::Animations {

// Lets its node hover while enabled: the world height goes from where it was when the node was
// created down by one unit and back, _movementTime each way, easing in and out. When disabled
// the node goes back to that height.
class SoarAnimation : public Engine::Component {
public:
    static constexpr float Drop = 1.0f;

    // Designer-set fields: _movementTime.
    static void Describe(Engine::Fields<SoarAnimation>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Kill();

    float _movementTime = 1.0f;
    // The world position when created; only its height is used.
    Engine::Vector3 _offsetPosition;
    Engine::Tween _tween;
};

} // namespace Zelt::UI::Animations
