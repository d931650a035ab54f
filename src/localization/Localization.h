#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "localization/ILocalization.h"
#include "localization/LanguageDeterminant.h"
#include "settings/Languages.h"

namespace Zelt::Settings {
class GameSettings;
}

namespace Zelt::Localization {

// The texts of the interface in one language at a time, from the table resource
// "Localization/<English name of the language>": {"Values":[{"Key":..,"Value":..}, ...]}.
// Keys are stored lower-cased (ASCII), and lookups are exact, so the game asks in lower case.
//
// When it wakes with the settings loaded it takes the determinant's language. Before the
// settings are loaded it shows the English texts, with Language() still empty, and takes the
// determinant's language when GameSettings raises Loaded. Without a determinant the language
// is English. A language without a table falls back to English, and Language() then reads
// English; the settings keep the language that was asked for.
class Localization : public Common::SingletonBehaviour<Localization>, public ILocalization {
public:
    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // Designer-set fields: _languageDeterminant (without one the language is English).
    static void Describe(Engine::Fields<Localization>& f);

    Engine::EventSource<ILocalization&>& LanguageChanged() override { return _languageChanged; }
    std::optional<std::string> GetValue(const std::string& key) const override;

    // Empty until a language has been set.
    std::optional<Languages> Language() const { return _language; }
    // Makes it the settings' language, loads its table and raises LanguageChanged; the current
    // language does nothing.
    void SetLanguage(Languages code);
    // The determinant's language (the device's, or the one the player chose).
    void SetDefaultLanguage();

    // Designer-set before the node is activated. The determinant must outlive the Localization.
    void SetLanguageDeterminant(LanguageDeterminant* determinant) { _languageDeterminant = determinant; }

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    void LoadTable(Languages code);
    bool TryLoadTable(Languages code);
    void GameSettingsOnLoaded(Settings::GameSettings& settings);
    void StopWaitingForSettings();

    Engine::WeakRef<LanguageDeterminant> _languageDeterminant;
    Engine::Event<ILocalization&> _languageChanged;
    std::unordered_map<std::string, std::string> _localizationValues;
    std::optional<Languages> _language;
    bool _isWaitingForSettings = false;
};

} // namespace Zelt::Localization
