#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "localization/ILocalization.h"
#include "localization/Languages.h"

namespace Zelt::Localization {

// The texts of the interface in one language at a time, from the table resource
// "Localization/<English name of the language>": {"Values":[{"Key":..,"Value":..}, ...]}.
// Keys are stored lower-cased (ASCII), and lookups are exact, so the game asks in lower case.
//
// When it wakes it switches to English. A language without a table falls back to English,
// and Language() then reads English.
class Localization : public Common::SingletonBehaviour<Localization>, public ILocalization {
public:
    Engine::EventSource<ILocalization&>& LanguageChanged() override { return _languageChanged; }
    std::optional<std::string> GetValue(const std::string& key) const override;

    // Empty until a language has been set.
    std::optional<Languages> Language() const { return _language; }
    // Loads the table of that language and raises LanguageChanged; the current language does nothing.
    void SetLanguage(Languages code);

protected:
    void OnAwake() override;

private:
    void LoadTable(Languages code);
    bool TryLoadTable(Languages code);

    Engine::Event<ILocalization&> _languageChanged;
    std::unordered_map<std::string, std::string> _localizationValues;
    std::optional<Languages> _language;
};

} // namespace Zelt::Localization
