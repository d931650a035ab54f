#include "ui/windows/animations/EmergenceWindowAnimation.h"

#include <utility>

#include "engine/serialization/Fields.h"
#include "ui/windows/animations/PanelTweens.h"

namespace Zelt::UI::Windows::Animations {

void EmergenceWindowAnimation::Describe(Engine::Fields<EmergenceWindowAnimation>& f) {
    f.Include<PanelWindowAnimation>();
}

void EmergenceWindowAnimation::Open(std::function<void()> callback) {
    SetBlocker(true);
    SetAlpha(0.0f);
    Show();
    Play(PanelTweens::Fade(*this, Group(), 1.0f, Duration).OnComplete(Finish(std::move(callback), false)));
}

void EmergenceWindowAnimation::Close(std::function<void()> callback) {
    SetBlocker(true);
    Play(PanelTweens::Fade(*this, Group(), 0.0f, Duration).OnComplete(Finish(std::move(callback), true)));
}

void EmergenceWindowAnimation::InstanceClose(std::function<void()> callback) {
    StopMove();
    SetAlpha(0.0f);
    SetBlocker(false);
    Hide();
    callback();
}

} // namespace Zelt::UI::Windows::Animations
