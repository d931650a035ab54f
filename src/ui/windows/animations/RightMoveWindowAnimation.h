#pragma once

#include "engine/EngineForward.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/windows/animations/PanelWindowAnimation.h"

namespace Zelt::UI::Windows::Animations {

// A panel that slides in from the right by its own width while fading in, and back out. Its
// anchored Y and width are taken when it is created.
class RightMoveWindowAnimation : public PanelWindowAnimation {
public:
    // Designer-set fields: _mainPanel, _canvasGroup, _blockPanel, _animationTime.
    static void Describe(Engine::Fields<RightMoveWindowAnimation>& f);

    void Awake() override;

    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;
    void InstanceClose(std::function<void()> callback) override;

protected:
    // x: the shown anchored X, y: the hidden one.
    Engine::Vector2 _positionMoving;

private:
    Engine::WeakRef<Engine::RectTransform> _mainPanel;
    float _animationTime = 0.175f;
    float _baseY = 0.0f;
};

} // namespace Zelt::UI::Windows::Animations
