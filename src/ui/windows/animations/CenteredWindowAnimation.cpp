#include "ui/windows/animations/CenteredWindowAnimation.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"
#include "ui/windows/animations/PanelTweens.h"

namespace Zelt::UI::Windows::Animations {

void CenteredWindowAnimation::Describe(Engine::Fields<CenteredWindowAnimation>& f) {
    f.Field("_mainPanel", &CenteredWindowAnimation::_mainPanel);
    f.Include<PanelWindowAnimation>();
}

void CenteredWindowAnimation::Open(std::function<void()> callback) {
    SetBlocker(true);
    Engine::Node* panel = _mainPanel.Get();
    if (panel != nullptr) {
        panel->SetLocalScale({SmallScale, SmallScale, 0.0f});
    }
    SetAlpha(0.0f);
    Show();
    Engine::Sequence move = Engine::Tweens::NewSequence();
    move.Insert(0.0f, PanelTweens::Fade(*this, Group(), 1.0f, FadeDuration));
    if (panel != nullptr) {
        move.Insert(0.0f, Engine::Tweens::Scale(*panel, OvershootScale, GrowDuration))
            .Insert(GrowDuration, Engine::Tweens::Scale(*panel, 1.0f, SettleDuration));
    }
    Play(move.SetTarget(this).OnComplete(Finish(std::move(callback), false)));
}

void CenteredWindowAnimation::Close(std::function<void()> callback) {
    SetBlocker(true);
    Engine::Node* panel = _mainPanel.Get();
    Engine::Sequence move = Engine::Tweens::NewSequence();
    move.Insert(0.0f, PanelTweens::Fade(*this, Group(), 0.0f, FadeDuration));
    if (panel != nullptr) {
        move.Insert(0.0f, Engine::Tweens::Scale(*panel, OvershootScale, SettleDuration))
            .Insert(SettleDuration, Engine::Tweens::Scale(*panel, SmallScale, GrowDuration));
    }
    Play(move.SetTarget(this).OnComplete(Finish(std::move(callback), true)));
}

void CenteredWindowAnimation::InstanceClose(std::function<void()>) { throw Engine::NotImplementedError(); }

} // namespace Zelt::UI::Windows::Animations
