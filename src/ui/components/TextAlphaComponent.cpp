/*
 * Supplies AlphaComponent with a text's alpha to read, write and tie fades to.
 */
#include "ui/components/TextAlphaComponent.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/Text.h"

namespace Zelt::UI::Components {

void TextAlphaComponent::Describe(Engine::Fields<TextAlphaComponent>& f) {
    f.Include<AlphaComponent>();
    f.Field("_textComponent", &TextAlphaComponent::_textComponent);
}

float TextAlphaComponent::GetTargetAlpha() const {
    const Engine::Text* text = _textComponent.Get();
    // The 0 also becomes the base if Init runs without a text.
    return text != nullptr ? text->GetColor().a : 0.0f;
}

void TextAlphaComponent::SetTargetAlpha(float alpha) {
    if (Engine::Text* text = _textComponent.Get()) {
        // Red, green and blue come from the current colour, so a recolouring during a fade
        // survives.
        text->SetColor(text->GetColor().WithAlpha(alpha));
    }
}

const Engine::Object* TextAlphaComponent::Target() const { return _textComponent.Get(); }

} // namespace Zelt::UI::Components
