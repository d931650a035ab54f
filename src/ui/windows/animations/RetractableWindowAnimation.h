#pragma once

#include "engine/EngineForward.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/windows/animations/PanelWindowAnimation.h"

namespace Zelt::UI::Windows::Animations {

// A panel that rises from the bottom edge by its own height while fading in, and sinks back
// while fading out. The two anchored Y positions are taken when it is created: 0 (hidden) and
// the panel's height (shown).
class RetractableWindowAnimation : public PanelWindowAnimation {
public:
    // Designer-set fields: _mainPanel, _canvasGroup, _blockPanel, _animationTime.
    static void Describe(Engine::Fields<RetractableWindowAnimation>& f);

    void Awake() override;

    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;
    void InstanceClose(std::function<void()> callback) override;

protected:
    // x: the hidden anchored Y, y: the shown one.
    Engine::Vector2 _positionMoving;

private:
    Engine::WeakRef<Engine::RectTransform> _mainPanel;
    float _animationTime = 0.2f;
};

} // namespace Zelt::UI::Windows::Animations
