#pragma once

#include <functional>

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Tween.h"
#include "ui/windows/IWindowAnimation.h"

namespace Zelt::UI::Windows::Animations {

// The base of the animations that fade a window's group: the group, the input blocker that
// catches taps during a move, and the move under way. A new move stops the one under way
// without finishing it, so a window closed while still opening never reports that it opened,
// and two moves never fight over the same alpha.
class PanelWindowAnimation : public Engine::Component, public IWindowAnimation {
public:
    // Designer-set fields: _canvasGroup, _blockPanel.
    static void Describe(Engine::Fields<PanelWindowAnimation>& f);

protected:
    PanelWindowAnimation() = default;

    Engine::CanvasGroup* Group() const { return _canvasGroup.Get(); }
    void SetBlocker(bool on) const;
    void SetAlpha(float alpha) const;
    // The window's node.
    void Show();
    void Hide();
    // Stops the move under way and makes `move` the current one.
    void Play(Engine::Tween move);
    void StopMove();

    // What runs when a move has played: the blocker goes off, the node is hidden after a
    // closing move, and the window is told.
    std::function<void()> Finish(std::function<void()> callback, bool hide);

private:
    Engine::WeakRef<Engine::CanvasGroup> _canvasGroup;
    Engine::WeakRef<Engine::Node> _blockPanel;
    Engine::Tween _move;
};

} // namespace Zelt::UI::Windows::Animations
