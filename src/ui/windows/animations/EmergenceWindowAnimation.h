#pragma once

#include "engine/serialization/Forward.h"
#include "ui/windows/animations/PanelWindowAnimation.h"

namespace Zelt::UI::Windows::Animations {

// Fades the window in and out.
class EmergenceWindowAnimation : public PanelWindowAnimation {
public:
    static constexpr float Duration = 0.275f;

    // Designer-set fields: _canvasGroup, _blockPanel.
    static void Describe(Engine::Fields<EmergenceWindowAnimation>& f);

    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;
    void InstanceClose(std::function<void()> callback) override;
};

} // namespace Zelt::UI::Windows::Animations
