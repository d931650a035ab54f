#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The languages a device can report, numbered as the platform numbers them: alphabetically
// from Afrikaans = 0, with the two written forms of Chinese after the rest and Unknown last.
// Saved settings hold these numbers, so they never change.
enum class SystemLanguage : int {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The language's English name, the same word as its enumerator ("German", "SerboCroatian");
// empty for a number outside the enumeration.
std::string_view EnglishName(SystemLanguage language);

// The language of a POSIX locale name such as "de_DE.UTF-8", "pt_BR", "sr@latin" or "zh_TW".
// "C", "POSIX" and an empty name mean English; a language not in the enumeration is Unknown.
SystemLanguage LanguageOfLocale(std::string_view locale);

// The language the user has chosen for the desktop: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty, read as LanguageOfLocale does (English when none is set). The
// override, when there is one, is answered instead.
SystemLanguage DeviceLanguage();

// Fixes the answer of DeviceLanguage (tests, or a command-line choice); std::nullopt goes back
// to the desktop locale.
void SetDeviceLanguageOverride(std::optional<SystemLanguage> language);

} // namespace Engine
