#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "localization/ILocalization.h"
#include "localization/Localized.h"

namespace Engine {
class Text;
}

namespace Zelt::Localization {

class Localization;

// A text component showing the text of one key in the current language, switching with every
// language change. SetValue takes a new key ("shop_title"); a value that is no key is shown as
// it is, with the missing-key warning.
//
// It follows the Localization that exists when it is created. Made before any Localization, it
// leaves the text component as the designer wrote it until it is given a key, and looks for
// one then.
class LocalizedText : public Localized {
public:
    LocalizedText() = default;
    ~LocalizedText() override;
    LocalizedText(const LocalizedText&) = delete;
    LocalizedText& operator=(const LocalizedText&) = delete;

    // Designer-set fields: _key, _textComponent (the Text on the same node when not set).
    static void Describe(Engine::Fields<LocalizedText>& f);

    void Awake() override;
    void OnDestroy() override;

    const std::string& Key() const { return _key; }

    Engine::Color GetColor() const override;
    void SetColor(Engine::Color color) override;
    using Localized::SetValue;
    void SetValue(const std::string& value) override;

private:
    bool Follow();
    void StopFollowing();
    void Apply();
    Engine::Text* TextComponent() const;
    void LocalizationOnLanguageChanged(ILocalization& localization);

    std::string _key;
    mutable Engine::WeakRef<Engine::Text> _textComponent;
    Engine::WeakRef<Localization> _localization;
};

} // namespace Zelt::Localization
