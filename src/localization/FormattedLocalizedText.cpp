/*
 * Keeps the looked-up pattern and the last values apart, so either can change without the other. A
 * new key renews the pattern through LookUp, a new value normally needs only Show, and Apply runs
 * both for a language change or a first follow. The setters store their data before calling
 * Follow, because Follow may call Apply at once.
 */
#include "localization/FormattedLocalizedText.h"

#include <optional>
#include <span>

#include "engine/serialization/Fields.h"
#include "engine/ui/Text.h"
#include "localization/Localization.h"
#include "localization/TextFormat.h"

namespace Zelt::Localization {

void FormattedLocalizedText::Describe(Engine::Fields<FormattedLocalizedText>& f) {
    f.Field("_keyLocalization", &FormattedLocalizedText::_keyLocalization);
    f.Include<LocalizedTextBase>();
}

void FormattedLocalizedText::SetKey(const std::string& key) { SetKey(key, true); }

void FormattedLocalizedText::SetKey(const std::string& key, bool reset) {
    _keyLocalization = key;
    // Starting to follow applies already.
    if (Follow()) {
        return;
    }
    if (reset) {
        Apply();
    } else {
        LookUp();
    }
}

void FormattedLocalizedText::SetValue(const std::string& value) {
    _values[0] = value;
    SetValues(1);
}

void FormattedLocalizedText::SetValue(const std::string& first, const std::string& second) {
    _values[0] = first;
    _values[1] = second;
    SetValues(2);
}

void FormattedLocalizedText::SetValue(const std::string& first, const std::string& second, const std::string& third) {
    _values[0] = first;
    _values[1] = second;
    _values[2] = third;
    SetValues(3);
}

void FormattedLocalizedText::SetValues(std::size_t count) {
    // Slots past the count keep older strings but are not formatted: after three values,
    // SetValue("5") sets the count to 1 and only "5" reaches the pattern.
    _valueCount = count;
    // Starting to follow shows the values already.
    if (!Follow()) {
        Show();
    }
}

void FormattedLocalizedText::LookUp() {
    const Localization* localization = FollowedLocalization();
    if (localization == nullptr) {
        return;
    }
    std::optional<std::string> text = localization->GetValue(_keyLocalization);
    // An empty key gives no text and so an empty pattern; an unknown key becomes the pattern
    // itself.
    _text = text ? std::move(*text) : std::string();
}

void FormattedLocalizedText::Apply() {
    LookUp();
    Show();
}

void FormattedLocalizedText::Show() {
    Engine::Text* text = TextComponent();
    if (text == nullptr) {
        return;
    }
    if (_valueCount > 0) {
        FormatInto(_shown, _text, std::span<const std::string>(_values.data(), _valueCount));
    } else {
        _shown = _text;
    }
    // Giving the same value again leaves the Text component untouched.
    if (text->GetText() != _shown) {
        text->SetText(_shown);
    }
}

} // namespace Zelt::Localization
