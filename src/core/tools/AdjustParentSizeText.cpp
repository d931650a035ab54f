/*
 * Each Update measures the text and sets the background's width from it, with both objects held
 * through weak references that Set or the loaded fields fill in.
 */
#include "core/tools/AdjustParentSizeText.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Zelt::Tools {

void AdjustParentSizeText::Describe(Engine::Fields<AdjustParentSizeText>& f) {
    f.Field("_background", &AdjustParentSizeText::_background)
        .Field("_textDisplay", &AdjustParentSizeText::_textDisplay)
        .Field("_baseWidth", &AdjustParentSizeText::_baseWidth);
}

void AdjustParentSizeText::Set(Engine::RectTransform* background, Engine::Text* textDisplay, float baseWidth) {
    _background = background;
    _textDisplay = textDisplay;
    _baseWidth = baseWidth;
}

void AdjustParentSizeText::Update() {
    Engine::RectTransform* background = _background.Get();
    const Engine::Text* text = _textDisplay.Get();
    // Either reference may be unset or its object destroyed; that frame then leaves the background
    // at its last width.
    if (background == nullptr || text == nullptr) {
        return;
    }
    // The text measures itself on every read, so there is no layout to rebuild first.
    background->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, text->PreferredWidth() + _baseWidth);
}

} // namespace Zelt::Tools
