/*
 * Fades a canvas group out or in linearly, with the block panel switched on from the start of the
 * fade until it completes.
 */
#include "ui/windows/HidingAnimation.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/windows/animations/PanelTweens.h"

namespace Zelt::UI::Windows {

namespace PanelTweens = Animations::PanelTweens;

void HidingAnimation::Describe(Engine::Fields<HidingAnimation>& f) {
    f.Field("_canvasGroup", &HidingAnimation::_canvasGroup);
    f.Field("_blockPanel", &HidingAnimation::_blockPanel);
}

void HidingAnimation::Hide() { Fade(1.0f, 0.0f); }

void HidingAnimation::Show() { Fade(0.0f, 1.0f); }

void HidingAnimation::Fade(float from, float to) {
    // Two fades must not drive the same alpha at once.
    _fade.Kill();
    PanelTweens::SetBlocker(_blockPanel.Get(), true);
    // Each fade starts from its fixed end, not the current alpha: a Show called halfway through a
    // Hide jumps from 0.5 to 0 and then rises.
    PanelTweens::SetAlpha(_canvasGroup.Get(), from);
    _fade = PanelTweens::Fade(*this, _canvasGroup.Get(), to, Duration).SetEase(Engine::Ease::Linear).OnComplete([this] {
        PanelTweens::SetBlocker(_blockPanel.Get(), false);
    });
}

} // namespace Zelt::UI::Windows
