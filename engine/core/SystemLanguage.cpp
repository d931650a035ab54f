#include "engine/core/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <string>

namespace Engine {

namespace {

constexpr std::array<std::string_view, 43> Names = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};
static_assert(Names.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

struct LanguageCode {
    std::string_view Code;
    SystemLanguage Language;
};

// ISO 639 codes as locale names carry them. Old and alternative codes that glibc still knows
// ("iw", "in", "nb", "nn") are listed beside the current ones.
constexpr LanguageCode Codes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

std::optional<SystemLanguage>& Override() {
    static std::optional<SystemLanguage> language;
    return language;
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Chinese is reported by its script where the region tells it: the mainland and Singapore
// write simplified characters, Taiwan, Hong Kong and Macau traditional ones.
SystemLanguage ChineseOf(std::string_view region, std::string_view modifier) {
    if (modifier == "hans" || region == "cn" || region == "sg") {
        return SystemLanguage::ChineseSimplified;
    }
    if (modifier == "hant" || region == "tw" || region == "hk" || region == "mo") {
        return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
}

} // namespace

std::string_view EnglishName(SystemLanguage language) {
    const int index = static_cast<int>(language);
    if (index < 0 || index >= static_cast<int>(Names.size())) {
        return {};
    }
    return Names[static_cast<std::size_t>(index)];
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) {
        return SystemLanguage::English;
    }
    // language[_territory][.codeset][@modifier]
    std::string_view modifier;
    if (const std::size_t at = locale.find('@'); at != std::string_view::npos) {
        modifier = locale.substr(at + 1);
        locale = locale.substr(0, at);
    }
    if (const std::size_t dot = locale.find('.'); dot != std::string_view::npos) {
        locale = locale.substr(0, dot);
    }
    std::string_view region;
    if (const std::size_t separator = locale.find_first_of("_-"); separator != std::string_view::npos) {
        region = locale.substr(separator + 1);
        locale = locale.substr(0, separator);
    }
    const std::string language = LowerAscii(locale);
    if (language == "zh") {
        return ChineseOf(LowerAscii(region), LowerAscii(modifier));
    }
    for (const LanguageCode& code : Codes) {
        if (code.Code == language) {
            return code.Language;
        }
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage() {
    if (Override()) {
        return *Override();
    }
    // The order in which the C library itself decides the language of messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return LanguageOfLocale(value);
        }
    }
    return SystemLanguage::English;
}

void SetDeviceLanguageOverride(std::optional<SystemLanguage> language) { Override() = language; }

} // namespace Engine
