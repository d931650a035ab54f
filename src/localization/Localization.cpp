#include "localization/Localization.h"

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/SystemLanguage.h"
#include "engine/resources/Resources.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/Fields.h"
#include "settings/GameSettings.h"

namespace Zelt::Localization {

namespace {

constexpr const char* TableFolder = "Localization/";

// Table keys are ASCII; lower-casing must not depend on the device's locale.
std::string ToLowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Reads {"Values":[{"Key":..,"Value":..}]} into `values`. A text that is not of that form is
// refused whole. A faulty entry (one without a key, or one whose key equals an earlier one
// after lower-casing) is a fault of the table: it is reported and left out, and the rest of the
// table is kept, the first of two equal keys included.
void ParseTable(const std::string& text, const std::string& path,
                std::unordered_map<std::string, std::string>& values) {
    Engine::DataValue table;
    try {
        table = Engine::DataValue::Parse(text);
    } catch (const Engine::ArgumentError&) {
        table = Engine::DataValue(); // not JSON (or a key given twice in one object): refused below
    }
    const Engine::DataValue* entries = table.Find("Values");
    if (entries == nullptr || !entries->IsArray()) {
        Engine::Log::Error("[Localization] The table " + path + " is not a list of keys and values");
        return;
    }
    for (const Engine::DataValue& node : entries->Items()) {
        const Engine::DataValue* key = node.Find("Key");
        if (key == nullptr || !key->IsString()) {
            Engine::Log::Error("[Localization] The table " + path + " has an entry without a key");
            continue;
        }
        const Engine::DataValue* value = node.Find("Value");
        std::string lowered = ToLowerAscii(key->AsString());
        std::string entryText = value != nullptr && value->IsString() ? value->AsString() : std::string();
        if (auto [found, added] = values.try_emplace(std::move(lowered), std::move(entryText)); !added) {
            Engine::Log::Error("[Localization] The table " + path + " has the key [" + found->first +
                               "] twice; the first one is kept");
        }
    }
}

} // namespace

void Localization::Describe(Engine::Fields<Localization>& f) {
    f.Field("_languageDeterminant", &Localization::_languageDeterminant);
}

void Localization::OnAwake() {
    if (Settings::GameSettings::IsLoaded()) {
        SetDefaultLanguage();
        return;
    }
    // Texts are wanted before the settings can tell the language: show English meanwhile.
    LoadTable(Languages::English);
    _isWaitingForSettings = true;
    Settings::GameSettings::Loaded().Add<&Localization::GameSettingsOnLoaded>(this);
}

void Localization::OnDestroy() { StopWaitingForSettings(); }

void Localization::GameSettingsOnLoaded(Settings::GameSettings&) {
    StopWaitingForSettings();
    SetDefaultLanguage();
}

void Localization::StopWaitingForSettings() {
    if (_isWaitingForSettings) {
        _isWaitingForSettings = false;
        Settings::GameSettings::Loaded().Remove<&Localization::GameSettingsOnLoaded>(this);
    }
}

void Localization::SetDefaultLanguage() {
    const LanguageDeterminant* determinant = _languageDeterminant.Get();
    SetLanguage(determinant != nullptr ? determinant->GetDefaultLanguage() : Languages::English);
}

std::optional<std::string> Localization::GetValue(const std::string& key) const {
    if (key.empty()) {
        return std::nullopt;
    }
    if (auto found = _localizationValues.find(key); found != _localizationValues.end()) {
        return found->second;
    }
    Engine::Log::Warning("[Localization] Key Not Found: [" + key + "]");
    return key;
}

void Localization::SetLanguage(Languages code) {
    if (_language == code) {
        return;
    }
    _language = code;
    if (Settings::GameSettings* settings = Settings::GameSettings::Instance()) {
        settings->SetLanguage(code);
    }
    LoadTable(code);
}

// Language() becomes English when the table falls back; the settings are not touched here.
void Localization::LoadTable(Languages code) {
    _localizationValues.clear();
    if (!TryLoadTable(code)) {
        if (_language) {
            _language = Languages::English;
        }
        if (code == Languages::English || !TryLoadTable(Languages::English)) {
            Engine::Log::Error(std::string("[Localization] No table at ") + TableFolder + "English");
        }
    }
    _languageChanged.Raise(*this);
}

// False only when there is no table; a table that is there but broken counts as loaded (with
// what could be read of it).
bool Localization::TryLoadTable(Languages code) {
    const std::string_view name = Engine::EnglishName(static_cast<Engine::SystemLanguage>(code));
    if (name.empty()) {
        return false;
    }
    const std::string path = TableFolder + std::string(name);
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) {
        return false;
    }
    ParseTable(*text, path, _localizationValues);
    return true;
}

} // namespace Zelt::Localization
