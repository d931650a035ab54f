#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/serialization/Forward.h"
#include "localization/LocalizedTextBase.h"

namespace Zelt::Localization {

// A text component showing a keyed pattern of the current language ("Level {0}") with up to
// three values formatted into it ("Level 5"). A language change looks the pattern up again and
// formats the same values into it. Until values are given, the pattern is shown as it is.
//
// Values given before it follows a Localization are shown when it first applies. Made before
// any Localization, it looks for one again when it is given a key or a value.
class FormattedLocalizedText : public LocalizedTextBase {
public:
    static constexpr std::size_t MaxValues = 3;

    // Designer-set fields: _keyLocalization, _textComponent (the Text on the same node when not set).
    static void Describe(Engine::Fields<FormattedLocalizedText>& f);

    const std::string& Key() const { return _keyLocalization; }
    // The pattern last looked up.
    const std::string& Pattern() const { return _text; }

    // Takes the key and shows its pattern with the current values.
    void SetKey(const std::string& key);
    // With reset false only the key and the pattern are renewed: the text shown changes at the
    // next SetValue (a label that is about to get a new value anyway does not flash the old one).
    void SetKey(const std::string& key, bool reset);

    using Localized::SetValue;
    // The pattern with this one value in it; numbers take their default text form.
    void SetValue(const std::string& value) override;
    void SetValue(const std::string& first, const std::string& second);
    void SetValue(const std::string& first, const std::string& second, const std::string& third);

private:
    void LookUp();
    void Apply() override;
    void SetValues(std::size_t count);
    void Show();

    std::string _keyLocalization;
    std::string _text;
    // The values given last; none until the first SetValue. Slots are reused so that a value
    // shown every tick formats without allocating once warm.
    std::array<std::string, MaxValues> _values;
    std::size_t _valueCount = 0;
    std::string _shown;
};

} // namespace Zelt::Localization
