#include "ui/windows/animations/RetractableWindowAnimation.h"

#include <utility>

#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/animations/PanelTweens.h"

namespace Zelt::UI::Windows::Animations {

void RetractableWindowAnimation::Describe(Engine::Fields<RetractableWindowAnimation>& f) {
    f.Field("_mainPanel", &RetractableWindowAnimation::_mainPanel);
    f.Include<PanelWindowAnimation>();
    f.Field("_animationTime", &RetractableWindowAnimation::_animationTime);
}

void RetractableWindowAnimation::Awake() {
    const Engine::RectTransform* panel = _mainPanel.Get();
    _positionMoving = {0.0f, panel != nullptr ? panel->Height() : 0.0f};
}

void RetractableWindowAnimation::Open(std::function<void()> callback) {
    SetBlocker(true);
    Show();
    Engine::RectTransform* panel = _mainPanel.Get();
    if (panel != nullptr) {
        panel->SetAnchoredPosition({0.0f, _positionMoving.x});
    }
    SetAlpha(0.0f);
    Engine::Sequence move = Engine::Tweens::NewSequence()
                                .Insert(0.0f, PanelTweens::Fade(*this, Group(), 1.0f, _animationTime))
                                .Insert(0.0f, PanelTweens::MoveY(*this, panel, _positionMoving.y, _animationTime));
    Play(move.SetTarget(this).OnComplete(Finish(std::move(callback), false)));
}

void RetractableWindowAnimation::Close(std::function<void()> callback) {
    SetBlocker(true);
    Engine::RectTransform* panel = _mainPanel.Get();
    Engine::Sequence move =
        Engine::Tweens::NewSequence()
            .Insert(0.0f, PanelTweens::Fade(*this, Group(), 0.0f, _animationTime).SetEase(Engine::Ease::InQuad))
            .Insert(0.0f,
                    PanelTweens::MoveY(*this, panel, _positionMoving.x, _animationTime).SetEase(Engine::Ease::InQuad));
    Play(move.SetTarget(this).OnComplete(Finish(std::move(callback), true)));
}

void RetractableWindowAnimation::InstanceClose(std::function<void()> callback) {
    StopMove();
    SetAlpha(0.0f);
    if (Engine::RectTransform* panel = _mainPanel.Get()) {
        panel->SetAnchoredPosition({panel->AnchoredPosition().x, _positionMoving.x});
    }
    SetBlocker(false);
    Hide();
    callback();
}

} // namespace Zelt::UI::Windows::Animations
