#include "ui/windows/animations/RightMoveWindowAnimation.h"

#include <utility>

#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/animations/PanelTweens.h"

namespace Zelt::UI::Windows::Animations {

void RightMoveWindowAnimation::Describe(Engine::Fields<RightMoveWindowAnimation>& f) {
    f.Field("_mainPanel", &RightMoveWindowAnimation::_mainPanel);
    f.Include<PanelWindowAnimation>();
    f.Field("_animationTime", &RightMoveWindowAnimation::_animationTime);
}

void RightMoveWindowAnimation::Awake() {
    const Engine::RectTransform* panel = _mainPanel.Get();
    _positionMoving = {0.0f, panel != nullptr ? panel->Width() : 0.0f};
    _baseY = panel != nullptr ? panel->AnchoredPosition().y : 0.0f;
}

void RightMoveWindowAnimation::Open(std::function<void()> callback) {
    SetBlocker(true);
    Show();
    Engine::RectTransform* panel = _mainPanel.Get();
    if (panel != nullptr) {
        panel->SetAnchoredPosition({_positionMoving.y, _baseY});
    }
    SetAlpha(0.0f);
    Engine::Sequence move = Engine::Tweens::NewSequence()
                                .Insert(0.0f, PanelTweens::Fade(*this, Group(), 1.0f, _animationTime))
                                .Insert(0.0f, PanelTweens::MoveX(*this, panel, _positionMoving.x, _animationTime));
    Play(move.SetTarget(this).OnComplete(Finish(std::move(callback), false)));
}

void RightMoveWindowAnimation::Close(std::function<void()> callback) {
    SetBlocker(true);
    Engine::RectTransform* panel = _mainPanel.Get();
    Engine::Sequence move = Engine::Tweens::NewSequence()
                                .Insert(0.0f, PanelTweens::Fade(*this, Group(), 0.0f, _animationTime))
                                .Insert(0.0f, PanelTweens::MoveX(*this, panel, _positionMoving.y, _animationTime));
    Play(move.SetTarget(this).OnComplete(Finish(std::move(callback), true)));
}

void RightMoveWindowAnimation::InstanceClose(std::function<void()> callback) {
    StopMove();
    SetAlpha(0.0f);
    if (Engine::RectTransform* panel = _mainPanel.Get()) {
        panel->SetAnchoredPosition({_positionMoving.y, panel->AnchoredPosition().y});
    }
    SetBlocker(false);
    Hide();
    callback();
}

} // namespace Zelt::UI::Windows::Animations
