#include "ui/windows/animations/PanelWindowAnimation.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/windows/animations/PanelTweens.h"

namespace Zelt::UI::Windows::Animations {

void PanelWindowAnimation::Describe(Engine::Fields<PanelWindowAnimation>& f) {
    f.Field("_canvasGroup", &PanelWindowAnimation::_canvasGroup);
    f.Field("_blockPanel", &PanelWindowAnimation::_blockPanel);
}

void PanelWindowAnimation::SetBlocker(bool on) const { PanelTweens::SetBlocker(_blockPanel.Get(), on); }

void PanelWindowAnimation::SetAlpha(float alpha) const { PanelTweens::SetAlpha(_canvasGroup.Get(), alpha); }

void PanelWindowAnimation::Show() { GetNode().SetActive(true); }

void PanelWindowAnimation::Hide() { GetNode().SetActive(false); }

void PanelWindowAnimation::Play(Engine::Tween move) {
    StopMove();
    _move = move;
}

void PanelWindowAnimation::StopMove() {
    _move.Kill();
    _move = Engine::Tween();
}

std::function<void()> PanelWindowAnimation::Finish(std::function<void()> callback, bool hide) {
    return [this, callback = std::move(callback), hide] {
        SetBlocker(false);
        if (hide) {
            Hide();
        }
        callback();
    };
}

} // namespace Zelt::UI::Windows::Animations
