/*
 * Swaps the key of the formatted text on the toggle's own node when the look changes. The text is
 * looked up once, in Awake, so one added later is not picked up.
 */
#include "ui/toggles/TextKeyToggle.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "localization/FormattedLocalizedText.h"

namespace Zelt::UI::Toggles {

void TextKeyToggle::Describe(Engine::Fields<TextKeyToggle>& f) {
    f.Include<ZeltToggle>();
    f.Field("_textOn", &TextKeyToggle::_textOn);
    f.Field("_textOff", &TextKeyToggle::_textOff);
}

void TextKeyToggle::Awake() {
    _text = GetNode().GetComponent<Localization::FormattedLocalizedText>();
    ZeltToggle::Awake();
}

void TextKeyToggle::Change(bool isOn) {
    Localization::FormattedLocalizedText* target = _text.Get();
    if (target == nullptr) {
        return;
    }
    // Only the key is set here; the format values are left alone.
    target->SetKey(isOn ? _textOn : _textOff);
}

} // namespace Zelt::UI::Toggles
