/*
 * Supplies AlphaComponent with a sprite renderer's alpha to read, write and tie fades to.
 */
#include "ui/components/SpriteAlphaComponent.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/serialization/Fields.h"

namespace Zelt::UI::Components {

void SpriteAlphaComponent::Describe(Engine::Fields<SpriteAlphaComponent>& f) {
    f.Include<AlphaComponent>();
    f.Field("_spriteRenderer", &SpriteAlphaComponent::_spriteRenderer);
}

float SpriteAlphaComponent::GetTargetAlpha() const {
    const Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    // Init called without a renderer therefore takes 0 as its base.
    return renderer != nullptr ? renderer->GetColor().a : 0.0f;
}

void SpriteAlphaComponent::SetTargetAlpha(float alpha) {
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get()) {
        // Replaces just the alpha, so the sprite keeps its tint.
        renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
    }
}

// Fades belong to the renderer, and a null result keeps Fade from starting one.
const Engine::Object* SpriteAlphaComponent::Target() const { return _spriteRenderer.Get(); }

} // namespace Zelt::UI::Components
