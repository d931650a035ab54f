#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/windows/animations/PanelWindowAnimation.h"

namespace Zelt::UI::Windows::Animations {

// Pops the window's panel up from half size with a small overshoot while fading it in, and
// shrinks it away again. Windows using it are never closed instantly: InstanceClose raises
// NotImplementedError.
class CenteredWindowAnimation : public PanelWindowAnimation {
public:
    static constexpr float FadeDuration = 0.2f;
    static constexpr float SmallScale = 0.5f;
    static constexpr float OvershootScale = 1.05f;
    static constexpr float GrowDuration = 0.15f;
    static constexpr float SettleDuration = 0.045f;

    // Designer-set fields: _mainPanel, _canvasGroup, _blockPanel.
    static void Describe(Engine::Fields<CenteredWindowAnimation>& f);

    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;
    void InstanceClose(std::function<void()> callback) override;

private:
    Engine::WeakRef<Engine::Node> _mainPanel;
};

} // namespace Zelt::UI::Windows::Animations
