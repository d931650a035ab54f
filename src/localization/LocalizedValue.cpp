#include "localization/LocalizedValue.h"

#include <utility>

#include "localization/Localization.h"

namespace Zelt::Localization {

LocalizedValue::LocalizedValue() : LocalizedValue(_emptyKey) {}

LocalizedValue::LocalizedValue(std::string key) : _key(std::move(key)) { Follow(); }

LocalizedValue::~LocalizedValue() { Destroy(); }

const std::string& LocalizedValue::Value() {
    Follow();
    return _value;
}

void LocalizedValue::SetKey(std::string key) {
    _key = std::move(key);
    // Starting to follow applies already; apply only once, so Changed is raised once.
    if (!Follow() && _localization) {
        Apply();
    }
}

void LocalizedValue::Destroy() {
    if (Localization* localization = _localization.Get()) {
        localization->LanguageChanged().Remove<&LocalizedValue::LocalizationOnLanguageChanged>(this);
    }
    _localization.Reset();
    _isDestroyed = true;
}

// Cheap while the followed Localization lives: one check of its weak reference. True when it
// has just begun to follow one (and applied its text).
bool LocalizedValue::Follow() {
    if (_isDestroyed || _localization) {
        return false;
    }
    if (_localization.IsSet()) {
        // The one we followed is gone, and its texts with it.
        _localization.Reset();
        _value.clear();
    }
    Localization* current = Localization::Instance();
    if (current == nullptr) {
        return false;
    }
    _localization = current;
    current->LanguageChanged().Add<&LocalizedValue::LocalizationOnLanguageChanged>(this);
    Apply();
    return true;
}

void LocalizedValue::Apply() {
    std::optional<std::string> text = _localization->GetValue(_key);
    _value = text ? std::move(*text) : std::string();
    _changed.Raise();
}

void LocalizedValue::LocalizationOnLanguageChanged(ILocalization&) { Apply(); }

} // namespace Zelt::Localization
