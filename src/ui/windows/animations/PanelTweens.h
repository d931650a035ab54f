#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

// The pieces the window animations and the hiding animation are built of. Each tween belongs
// to `owner` (the animation component), so destroying the animation stops it, and reaches its
// group or panel through a weak reference, so destroying those first is no harm either.
namespace Zelt::UI::Windows::Animations::PanelTweens {

// Turns the input blocker of a window on or off; no blocker, nothing to do.
void SetBlocker(Engine::Node* blockPanel, bool on);
void SetAlpha(Engine::CanvasGroup* group, float alpha);

// The group's alpha to `alpha`.
Engine::Tween Fade(const Engine::Object& owner, Engine::CanvasGroup* group, float alpha, float duration);
// The panel's anchored X or Y to `position`.
Engine::Tween MoveX(const Engine::Object& owner, Engine::RectTransform* panel, float position, float duration);
Engine::Tween MoveY(const Engine::Object& owner, Engine::RectTransform* panel, float position, float duration);

} // namespace Zelt::UI::Windows::Animations::PanelTweens
