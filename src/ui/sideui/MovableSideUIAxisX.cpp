/*
 * Slides a panel between two X positions worked out in Awake, which must therefore run before any
 * move. Show and Hide both go through MoveTo, which replaces the slide in progress; SetActive
 * skips the slide and places the panel directly. Hide adds its own completion step, which switches
 * the panel's node off before the caller's callback runs.
 */
#include "ui/sideui/MovableSideUIAxisX.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::UI::SideUI {

void MovableSideUIAxisX::Describe(Engine::Fields<MovableSideUIAxisX>& f) {
    f.Include<MovableSideUI>();
    f.Field("_moveType", &MovableSideUIAxisX::_moveType);
    f.Field("_isAlwaysActive", &MovableSideUIAxisX::_isAlwaysActive);
}

void MovableSideUIAxisX::Awake() {
    const Engine::RectTransform* panel = _sideUI.Get();
    const float width = panel != nullptr ? panel->Width() : 0.0f;
    // A panel 300 wide hides at 300 for Left and at -300 for Right. _offset plays no part on this
    // axis.
    _positionMoving = {0.0f, _moveType == MoveType::Left ? width : -width};
}

void MovableSideUIAxisX::SetActive(bool isActive) {
    StopMove();
    SetX(isActive ? _positionMoving.x : _positionMoving.y);
    GetNode().SetActive(isActive || _isAlwaysActive);
}

void MovableSideUIAxisX::Show(std::function<void()> callback) {
    if (Engine::RectTransform* panel = _sideUI.Get()) {
        // An earlier Hide may have switched the node off, and the slide would then not be seen.
        panel->GetNode().SetActive(true);
    }
    MoveTo(_positionMoving.x, std::move(callback));
}

void MovableSideUIAxisX::Hide(std::function<void()> callback) {
    // The completion step may run after this component is destroyed, so it holds a weak reference;
    // the caller's callback runs either way.
    Engine::WeakRef<MovableSideUIAxisX> self(this);
    MoveTo(_positionMoving.y, [self, callback = std::move(callback)] {
        if (MovableSideUIAxisX* side = self.Get(); side != nullptr && !side->_isAlwaysActive) {
            if (Engine::RectTransform* panel = side->_sideUI.Get()) {
                panel->GetNode().SetActive(false);
            }
        }
        if (callback) {
            callback();
        }
    });
}

void MovableSideUIAxisX::MoveTo(float x, std::function<void()> then) {
    // Also drops the old slide's completion step, so a Show that interrupts a Hide is not followed
    // by the panel being switched off.
    StopMove();
    Engine::RectTransform* panel = _sideUI.Get();
    if (panel == nullptr) {
        // With nothing to slide the move counts as finished, so a caller waiting for the callback
        // is not left hanging.
        if (then) {
            then();
        }
        return;
    }
    Engine::WeakRef<Engine::RectTransform> target = _sideUI;
    _move = Engine::Tweens::To([target] { return target ? target->AnchoredPosition().x : 0.0f; },
                               [target](float value) {
                                   if (Engine::RectTransform* rect = target.Get()) {
                                       // Y is read afresh at each step, so vertical moves made
                                       // during the slide are kept.
                                       rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
                                   }
                               },
                               x, _moveTime)
                .SetTarget(panel);
    if (then) {
        _move.OnComplete(std::move(then));
    }
}

void MovableSideUIAxisX::SetX(float x) {
    if (Engine::RectTransform* panel = _sideUI.Get()) {
        panel->SetAnchoredPosition({x, panel->AnchoredPosition().y});
    }
}

} // namespace Zelt::UI::SideUI
