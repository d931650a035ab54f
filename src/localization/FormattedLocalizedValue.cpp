#include "localization/FormattedLocalizedValue.h"

#include <span>
#include <utility>

#include "localization/Localization.h"
#include "localization/TextFormat.h"

namespace Zelt::Localization {

FormattedLocalizedValue::FormattedLocalizedValue() : _values(1) { Follow(); }

FormattedLocalizedValue::~FormattedLocalizedValue() {
    if (Localization* localization = _localization.Get()) {
        localization->LanguageChanged().Remove<&FormattedLocalizedValue::LocalizationOnLanguageChanged>(this);
    }
}

const std::string& FormattedLocalizedValue::Value() {
    Follow();
    return _value;
}

void FormattedLocalizedValue::SetKey(std::string key) {
    _keyLocalization = std::move(key);
    // Starting to follow applies already; apply only once, so a missing key warns once.
    if (!Follow()) {
        Apply();
    }
}

void FormattedLocalizedValue::SetValue(std::string value) {
    // One value slot, reused, so that a number shown every tick does not allocate once warm.
    _values[0] = std::move(value);
    _hasValues = true;
    Follow();
    Compose();
}

void FormattedLocalizedValue::SetValue(int value) { SetValue(NumberText(value)); }

void FormattedLocalizedValue::SetValue(std::int64_t value) { SetValue(NumberText(value)); }

void FormattedLocalizedValue::SetValue(float value) { SetValue(NumberText(value)); }

void FormattedLocalizedValue::SetValue(double value) { SetValue(NumberText(value)); }

// Cheap while the followed Localization lives: one check of its weak reference. True when it
// has just begun to follow one (and applied its texts).
bool FormattedLocalizedValue::Follow() {
    if (_localization) {
        return false;
    }
    if (_localization.IsSet()) {
        // The one we followed is gone, and its texts with it.
        _localization.Reset();
        _text.clear();
        Compose();
    }
    Localization* current = Localization::Instance();
    if (current == nullptr) {
        return false;
    }
    _localization = current;
    current->LanguageChanged().Add<&FormattedLocalizedValue::LocalizationOnLanguageChanged>(this);
    Apply();
    return true;
}

void FormattedLocalizedValue::Apply() {
    Localization* localization = _localization.Get();
    std::optional<std::string> text = localization != nullptr ? localization->GetValue(_keyLocalization) : std::nullopt;
    _text = text ? std::move(*text) : std::string();
    Compose();
}

void FormattedLocalizedValue::Compose() {
    if (_hasValues) {
        FormatInto(_value, _text, std::span<const std::string>(_values));
    } else {
        _value = _text;
    }
}

void FormattedLocalizedValue::LocalizationOnLanguageChanged(ILocalization&) { Apply(); }

} // namespace Zelt::Localization
