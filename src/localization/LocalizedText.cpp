/*
 * Shows the text of one key by looking it up and writing it straight to the Text component,
 * keeping no copy of its own. A new key and a language change both end in Apply.
 */
#include "localization/LocalizedText.h"

#include <optional>

#include "engine/serialization/Fields.h"
#include "engine/ui/Text.h"
#include "localization/Localization.h"

namespace Zelt::Localization {

void LocalizedText::Describe(Engine::Fields<LocalizedText>& f) {
    f.Field("_key", &LocalizedText::_key);
    f.Include<LocalizedTextBase>();
}

void LocalizedText::SetValue(const std::string& value) {
    // Stored before Follow, whose Apply looks up this key.
    _key = value;
    // Starting to follow applies already.
    if (!Follow()) {
        Apply();
    }
}

void LocalizedText::Apply() {
    const Localization* localization = FollowedLocalization();
    Engine::Text* text = TextComponent();
    if (localization == nullptr || text == nullptr) {
        return;
    }
    std::optional<std::string> value = localization->GetValue(_key);
    // An empty key has no text, so it blanks the component.
    text->SetText(value ? std::move(*value) : std::string());
}

} // namespace Zelt::Localization
