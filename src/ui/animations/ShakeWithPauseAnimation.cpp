/*
 * Shakes the node in a looping sequence of a shake and a pause. ReadPosition and WritePosition
 * hide from the tween whether the node is placed by a RectTransform or by its local position.
 * StartAnimation records a position in _origin, and StopAnimation writes it back once the sequence
 * is killed.
 */
#include "ui/animations/ShakeWithPauseAnimation.h"

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::UI::Animations {

void ShakeWithPauseAnimation::Describe(Engine::Fields<ShakeWithPauseAnimation>& f) { f.Include<AnimationBehaviour>(); }

void ShakeWithPauseAnimation::StartAnimation() {
    // A second start begins afresh from where the first one started.
    Kill();
    _origin = ReadPosition();
    _hasOrigin = true;

    Engine::ShakeOptions options;
    options.Strength = Engine::Vector3{Strength, Strength, Strength};
    options.Vibrato = Vibrato;
    options.Randomness = Randomness;
    options.Snapping = false;
    options.FadeOut = true;
    // The callbacks run for as long as the sequence does, so they reach the component through a
    // weak reference instead of a bare this.
    Engine::WeakRef<ShakeWithPauseAnimation> self(this);
    Engine::Tween shake = Engine::Tweens::Shake([self] { return self ? self->ReadPosition() : Engine::Vector3{}; },
                                                [self](Engine::Vector3 position) {
                                                    if (self) {
                                                        self->WritePosition(position);
                                                    }
                                                },
                                                ShakeTime, options);
    // The pause is part of the loop, so a new shake begins every 1.5 + 3 = 4.5 s.
    _sequence = Engine::Tweens::NewSequence().Append(shake).AppendInterval(PauseTime).SetLoops(-1).SetTarget(this);
}

void ShakeWithPauseAnimation::StopAnimation() {
    Kill();
    // A stop without a start before it has no position to return to and must leave the node where
    // it is. Clearing the flag makes a repeated stop harmless to a node that has moved since.
    if (_hasOrigin) {
        WritePosition(_origin);
        _hasOrigin = false;
    }
}

void ShakeWithPauseAnimation::OnDestroy() { Kill(); }

Engine::Vector3 ShakeWithPauseAnimation::ReadPosition() const {
    if (const Engine::RectTransform* rect = GetNode().GetComponent<Engine::RectTransform>()) {
        const Engine::Vector2 anchored = rect->AnchoredPosition();
        // An anchored position has only two axes, so z is filled with 0 here and dropped again by
        // WritePosition.
        return {anchored.x, anchored.y, 0.0f};
    }
    return GetNode().LocalPosition();
}

void ShakeWithPauseAnimation::WritePosition(Engine::Vector3 position) {
    if (Engine::RectTransform* rect = GetNode().GetComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition({position.x, position.y});
        return;
    }
    GetNode().SetLocalPosition(position);
}

void ShakeWithPauseAnimation::Kill() {
    _sequence.Kill();
    _sequence = {};
}

} // namespace Zelt::UI::Animations
