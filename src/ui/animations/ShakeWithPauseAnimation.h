#pragma once

#include "engine/math/Vector3.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Sequence.h"
#include "ui/animations/AnimationBehaviour.h"

namespace Zelt::UI::Animations {

// Draws the eye to its node: shakes it for 1.5 s, rests for 3 s, and again, until stopped.
// An interface node (one with a RectTransform) shakes its anchored position, any other node its
// local position.
class ShakeWithPauseAnimation : public AnimationBehaviour {
public:
    static constexpr float ShakeTime = 1.5f;
    static constexpr float PauseTime = 3.0f;
    static constexpr float Strength = 1.0f;
    static constexpr int Vibrato = 20;
    static constexpr float Randomness = 180.0f;

    void StartAnimation() override;
    // Stops the shake and puts the node back where it stood when the animation started.
    void StopAnimation() override;

    // Designer-set fields: none.
    static void Describe(Engine::Fields<ShakeWithPauseAnimation>& f);

    void OnDestroy() override;

private:
    Engine::Vector3 ReadPosition() const;
    void WritePosition(Engine::Vector3 position);
    void Kill();

    Engine::Sequence _sequence;
    Engine::Vector3 _origin;
    bool _hasOrigin = false;
};

} // namespace Zelt::UI::Animations
