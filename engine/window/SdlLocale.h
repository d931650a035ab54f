#pragma once

#include <optional>

#include "engine/core/SystemLanguage.h"

namespace Engine {

// The language of one of SDL's locales: an ISO 639 language code ("ru") and an optional ISO
// 3166 country code ("RU", or nullptr), read as LanguageOfLocale reads "ru_RU".
SystemLanguage LanguageOfSdlLocale(const char* language, const char* country);

// The language the user prefers for the desktop, as SDL reports it: the first of the user's
// preferred locales in a language the engine knows (Unknown when none is), or nothing when
// SDL reports no locale at all. Needs no window.
std::optional<SystemLanguage> SdlPreferredLanguage();

} // namespace Engine
