#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "localization/ILocalization.h"

namespace Zelt::Localization {

class Localization;

// A keyed pattern ("Level {0}") with a value formatted into it, kept up to date with the
// language: on LanguageChanged it looks the pattern up again and formats the same value into it.
//
// Like LocalizedValue it holds on to no particular Localization: made while none exists, or
// outliving the one it followed, it looks for the current one whenever Value is read. Until a
// value is set, Value is the pattern itself; until a key is set, it is empty.
class FormattedLocalizedValue {
public:
    FormattedLocalizedValue();
    ~FormattedLocalizedValue();
    FormattedLocalizedValue(const FormattedLocalizedValue&) = delete;
    FormattedLocalizedValue& operator=(const FormattedLocalizedValue&) = delete;

    // The pattern of the current language with the value in it.
    const std::string& Value();
    const std::string& Key() const { return _keyLocalization; }

    void SetKey(std::string key);
    void SetValue(std::string value);
    void SetValue(int value);
    void SetValue(std::int64_t value);
    void SetValue(float value);
    void SetValue(double value);

private:
    bool Follow();
    void Apply();
    void Compose();
    void LocalizationOnLanguageChanged(ILocalization& localization);

    std::string _keyLocalization;
    std::string _text;
    std::vector<std::string> _values;
    bool _hasValues = false;
    std::string _value;
    Engine::WeakRef<Localization> _localization;
};

} // namespace Zelt::Localization
