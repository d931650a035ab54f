/*
 * Moves the node up and down in world space with one endless back-and-forth tween. Awake must run
 * before OnEnable and OnDisable, because both take the resting height from _offsetPosition.
 */
#include "ui/animations/SoarAnimation.h"

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"

namespace Zelt::UI::Animations {

void SoarAnimation::Describe(Engine::Fields<SoarAnimation>& f) {
    f.Field("_movementTime", &SoarAnimation::_movementTime);
}

void SoarAnimation::Awake() { _offsetPosition = GetNode().Position(); }

void SoarAnimation::OnEnable() {
    Kill();
    Engine::WeakRef<Engine::Node> node(&GetNode());
    // The tween starts from the node's current height and ends at the recorded height less Drop:
    // created at 5, the node swings between 5 and 4.
    _tween = Engine::Tweens::To([node] { return node ? node->Position().y : 0.0f; },
                                [node](float y) {
                                    if (Engine::Node* n = node.Get()) {
                                        // The position is read afresh at each step and only y
                                        // replaced, so sideways movement from elsewhere is kept.
                                        Engine::Vector3 position = n->Position();
                                        position.y = y;
                                        n->SetPosition(position);
                                    }
                                },
                                _offsetPosition.y - Drop, _movementTime)
                 .SetEase(Engine::Ease::InOutQuad)
                 .SetLoops(-1, Engine::LoopType::Yoyo)
                 .SetTarget(&GetNode());
}

void SoarAnimation::OnDisable() {
    Kill();
    Engine::Node& node = GetNode();
    Engine::Vector3 position = node.Position();
    // Restoring the height here lets the next OnEnable start from the top instead of partway down.
    position.y = _offsetPosition.y;
    node.SetPosition(position);
}

void SoarAnimation::Kill() {
    _tween.Kill();
    _tween = {};
}

} // namespace Zelt::UI::Animations
