#include "engine/window/SdlLocale.h"

#include <SDL.h>
#include <string>

namespace Engine {

SystemLanguage LanguageOfSdlLocale(const char* language, const char* country) {
    if (language == nullptr || *language == '\0') {
        return SystemLanguage::Unknown;
    }
    std::string locale = language;
    if (country != nullptr && *country != '\0') {
        locale += '_';
        locale += country;
    }
    return LanguageOfLocale(locale);
}

std::optional<SystemLanguage> SdlPreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return std::nullopt;
    }
    std::optional<SystemLanguage> preferred;
    // The list ends with an entry without a language. A user who lists a language the game
    // cannot know first ("eo:ru") is better served by the next one.
    for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale) {
        const SystemLanguage language = LanguageOfSdlLocale(locale->language, locale->country);
        if (language != SystemLanguage::Unknown) {
            preferred = language;
            break;
        }
        if (!preferred) {
            preferred = SystemLanguage::Unknown;
        }
    }
    SDL_free(locales);
    return preferred;
}

} // namespace Engine
