/*
 * Moves a rectangle sideways between two configured X positions: at once at the start, and as a
 * tween on later changes. Set and Change both stop the target's running tweens first, then write X
 * and keep Y. Neither records the look in _isOn, and both do nothing when the target is gone.
 */
#include "ui/toggles/RectPosXMoveToggle.h"

#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::UI::Toggles {

void RectPosXMoveToggle::Describe(Engine::Fields<RectPosXMoveToggle>& f) {
    f.Include<AnimationToggle>();
    f.Field("_target", &RectPosXMoveToggle::_target);
    f.Field("_inPosition", &RectPosXMoveToggle::_inPosition);
    f.Field("_offPosition", &RectPosXMoveToggle::_offPosition);
    f.Field("_timeAction", &RectPosXMoveToggle::_timeAction);
}

// Takes _isOn as it stands without reading the state, and cuts short a move that enabling may have
// begun.
void RectPosXMoveToggle::Start() { Set(_isOn); }

void RectPosXMoveToggle::Set(bool isOn) {
    Engine::RectTransform* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    Engine::Tweens::KillTweensOf(target);
    Engine::Vector2 position = target->AnchoredPosition();
    position.x = Position(isOn);
    target->SetAnchoredPosition(position);
}

void RectPosXMoveToggle::Change(bool isOn) {
    Engine::RectTransform* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    Engine::Tweens::KillTweensOf(target);
    Engine::Tweens::To([target] { return target->AnchoredPosition().x; },
                       [target](float x) {
                           // Y is read again on each step, so a change made to it during the move
                           // is kept.
                           Engine::Vector2 position = target->AnchoredPosition();
                           position.x = x;
                           target->SetAnchoredPosition(position);
                       },
                       Position(isOn), _timeAction)
        .SetTarget(target);
}

} // namespace Zelt::UI::Toggles
