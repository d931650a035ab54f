#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Tween.h"

namespace Zelt::UI::Windows {

// Makes an open window invisible while another one sits on top of it, and visible again: the
// window stays open and listed, it only fades. A new fade stops the one under way.
class HidingAnimation : public Engine::Component {
public:
    static constexpr float Duration = 0.2f;

    // Designer-set fields: _canvasGroup, _blockPanel.
    static void Describe(Engine::Fields<HidingAnimation>& f);

    void Hide();
    void Show();

private:
    void Fade(float from, float to);

    Engine::WeakRef<Engine::CanvasGroup> _canvasGroup;
    Engine::WeakRef<Engine::Node> _blockPanel;
    Engine::Tween _fade;
};

} // namespace Zelt::UI::Windows
