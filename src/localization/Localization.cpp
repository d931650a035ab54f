#include "localization/Localization.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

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

// Reads {"Values":[{"Key":..,"Value":..}]} into `values`. A table that is not of that form, or
// that has two keys that are equal after lower-casing, is refused whole.
bool ParseTable(const std::string& text, const std::string& path,
                std::unordered_map<std::string, std::string>& values) {
    const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    if (table.is_discarded() || !table.is_object() || !table.contains("Values") ||
        !table["Values"].is_array()) {
        Engine::Log::Error("[Localization] The table " + path + " is not a list of keys and values");
        return false;
    }
    for (const nlohmann::json& node : table["Values"]) {
        if (!node.is_object() || !node.contains("Key") || !node["Key"].is_string()) {
            Engine::Log::Error("[Localization] The table " + path + " has an entry without a key");
            values.clear();
            return false;
        }
        const nlohmann::json& value = node.contains("Value") ? node["Value"] : nlohmann::json();
        std::string key = ToLowerAscii(node["Key"].get<std::string>());
        std::string text = value.is_string() ? value.get<std::string>() : std::string();
        if (!values.emplace(key, std::move(text)).second) {
            Engine::Log::Error("[Localization] The table " + path + " has the key [" + key + "] twice");
            values.clear();
            return false;
        }
    }
    return true;
}

} // namespace

void Localization::OnAwake() { SetLanguage(Languages::English); }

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
    LoadTable(code);
}

void Localization::LoadTable(Languages code) {
    _localizationValues.clear();
    if (!TryLoadTable(code)) {
        _language = Languages::English;
        if (code == Languages::English || !TryLoadTable(Languages::English)) {
            Engine::Log::Error(std::string("[Localization] No table at ") + TableFolder + "English");
        }
    }
    _languageChanged.Raise(*this);
}

// False only when there is no table; a table that is there but broken counts as loaded (empty).
bool Localization::TryLoadTable(Languages code) {
    const std::string_view name = EnglishName(code);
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
