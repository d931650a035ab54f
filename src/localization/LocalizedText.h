#pragma once

#include <string>

#include "engine/serialization/Forward.h"
#include "localization/LocalizedTextBase.h"

namespace Zelt::Localization {

// A text component showing the text of one key in the current language, switching with every
// language change. SetValue takes a new key ("shop_title"); a value that is no key is shown as
// it is, with the missing-key warning.
//
// Made before any Localization, it leaves the text component as the designer wrote it until it
// is given a key, and looks for one then.
class LocalizedText : public LocalizedTextBase {
public:
    // Designer-set fields: _key, _textComponent (the Text on the same node when not set).
    static void Describe(Engine::Fields<LocalizedText>& f);

    const std::string& Key() const { return _key; }

    using Localized::SetValue;
    void SetValue(const std::string& value) override;

private:
    void Apply() override;

    std::string _key;
};

} // namespace Zelt::Localization
