#include "ui/windows/animations/PanelTweens.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::UI::Windows::Animations::PanelTweens {

namespace {

Engine::Tween MoveAxis(const Engine::Object& owner, Engine::RectTransform* panel, int axis, float position,
                       float duration) {
    Engine::WeakRef<Engine::RectTransform> weak(panel);
    return Engine::Tweens::To(
               [weak, axis] {
                   const Engine::RectTransform* p = weak.Get();
                   return p == nullptr ? 0.0f : (axis == 0 ? p->AnchoredPosition().x : p->AnchoredPosition().y);
               },
               [weak, axis](float value) {
                   if (Engine::RectTransform* p = weak.Get()) {
                       Engine::Vector2 at = p->AnchoredPosition();
                       (axis == 0 ? at.x : at.y) = value;
                       p->SetAnchoredPosition(at);
                   }
               },
               position, duration)
        .SetTarget(&owner);
}

} // namespace

void SetBlocker(Engine::Node* blockPanel, bool on) {
    if (blockPanel != nullptr) {
        blockPanel->SetActive(on);
    }
}

void SetAlpha(Engine::CanvasGroup* group, float alpha) {
    if (group != nullptr) {
        group->SetAlpha(alpha);
    }
}

Engine::Tween Fade(const Engine::Object& owner, Engine::CanvasGroup* group, float alpha, float duration) {
    Engine::WeakRef<Engine::CanvasGroup> weak(group);
    return Engine::Tweens::To(
               [weak] {
                   const Engine::CanvasGroup* g = weak.Get();
                   return g == nullptr ? 0.0f : g->Alpha();
               },
               [weak](float value) { SetAlpha(weak.Get(), value); }, alpha, duration)
        .SetTarget(&owner);
}

Engine::Tween MoveX(const Engine::Object& owner, Engine::RectTransform* panel, float position, float duration) {
    return MoveAxis(owner, panel, 0, position, duration);
}

Engine::Tween MoveY(const Engine::Object& owner, Engine::RectTransform* panel, float position, float duration) {
    return MoveAxis(owner, panel, 1, position, duration);
}

} // namespace Zelt::UI::Windows::Animations::PanelTweens
