/*
 * Slides a panel between two Y positions derived from where it stands in Awake, so the panel must
 * be at its hidden place by then. Show and Hide differ only in the target they give MoveTo;
 * neither switches a node on or off.
 */
#include "ui/sideui/MovableSideUIAxisY.h"

#include <cstdlib>
#include <utility>

#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::UI::SideUI {

void MovableSideUIAxisY::Describe(Engine::Fields<MovableSideUIAxisY>& f) {
    f.Include<MovableSideUI>();
    f.Field("_moveType", &MovableSideUIAxisY::_moveType);
}

void MovableSideUIAxisY::Awake() {
    const Engine::RectTransform* panel = _sideUI.Get();
    int distance = _offset;
    if (distance == 0 && panel != nullptr) {
        // The cast drops the fraction: a height of 120.7 gives a distance of 120.
        distance = static_cast<int>(panel->Height());
    }
    // The sign of _offset is discarded, so the direction comes from _moveType alone: -80 with Up
    // still moves 80 up.
    distance = std::abs(distance);
    const int offset = _moveType == MoveType::Up ? distance : -distance;
    const float hidden = panel != nullptr ? panel->AnchoredPosition().y : 0.0f;
    // Standing at -120 with a distance of 120 and Up, the panel is shown at 0 and hidden at -120.
    _positionMoving = {hidden + static_cast<float>(offset), hidden};
}

void MovableSideUIAxisY::Show(std::function<void()> callback) { MoveTo(_positionMoving.x, std::move(callback)); }

void MovableSideUIAxisY::Hide(std::function<void()> callback) { MoveTo(_positionMoving.y, std::move(callback)); }

void MovableSideUIAxisY::MoveTo(float y, std::function<void()> then) {
    // Ends a slide still waiting out its delay as well as one already moving.
    StopMove();
    Engine::RectTransform* panel = _sideUI.Get();
    if (panel == nullptr) {
        // Without a panel the callback runs at once, with neither delay nor slide.
        if (then) {
            then();
        }
        return;
    }
    Engine::WeakRef<Engine::RectTransform> target = _sideUI;
    _move = Engine::Tweens::To([target] { return target ? target->AnchoredPosition().y : 0.0f; },
                               [target](float value) {
                                   if (Engine::RectTransform* rect = target.Get()) {
                                       rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
                                   }
                               },
                               y, _moveTime)
                .SetDelay(MoveDelay)
                .SetTarget(panel);
    if (then) {
        _move.OnComplete(std::move(then));
    }
}

} // namespace Zelt::UI::SideUI
