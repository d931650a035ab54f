/*
 * Hands one of two configured strings to the localised text on the toggle's own node, found once
 * in Awake; with no such text the toggle changes nothing.
 */
#include "ui/toggles/TextToggle.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "localization/Localized.h"

namespace Zelt::UI::Toggles {

void TextToggle::Describe(Engine::Fields<TextToggle>& f) {
    f.Include<ZeltToggle>();
    f.Field("_textOn", &TextToggle::_textOn);
    f.Field("_textOff", &TextToggle::_textOff);
}

void TextToggle::Awake() {
    _text = GetNode().GetComponent<Localization::Localized>();
    ZeltToggle::Awake();
}

void TextToggle::Change(bool isOn) {
    Localization::Localized* target = _text.Get();
    if (target == nullptr) {
        return;
    }
    // The string goes in as it is; the text's own kind decides its meaning.
    target->SetValue(isOn ? _textOn : _textOff);
}

} // namespace Zelt::UI::Toggles
