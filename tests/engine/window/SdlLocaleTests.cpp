/*
 * Checks how SDL's locale data becomes a SystemLanguage, for a single language and country pair
 * and for the user's whole list of preferences. The list is supplied through an SDL hint, so the
 * result does not depend on the machine running the tests.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/SystemLanguage.h"
#include "engine/window/SdlLocale.h"

namespace {

using Engine::SystemLanguage;

TEST(SdlLocale, LanguageAndCountryAreReadTogether) {
    struct Case {
        const char* Language;
        const char* Country;
        SystemLanguage Expected;
    };
    // SDL splits "zh_TW" into a language and a country; the country decides the script.
    const Case cases[] = {
        {"ru", "RU", SystemLanguage::Russian},           {"tr", nullptr, SystemLanguage::Turkish},
        {"pt", "BR", SystemLanguage::Portuguese},        {"zh", "TW", SystemLanguage::ChineseTraditional},
        {"zh", "CN", SystemLanguage::ChineseSimplified}, {"zh", nullptr, SystemLanguage::Chinese},
        {"eo", nullptr, SystemLanguage::Unknown},        {"", "US", SystemLanguage::Unknown},
        {nullptr, nullptr, SystemLanguage::Unknown},
    };
    // A null or empty language gives Unknown even with a country, and "zh" without a country stays
    // plain Chinese. The message replaces null pointers, because streaming a null char pointer is
    // undefined.
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::LanguageOfSdlLocale(c.Language, c.Country), c.Expected)
            << (c.Language != nullptr ? c.Language : "(null)") << " / "
            << (c.Country != nullptr ? c.Country : "(null)");
    }
}

TEST(SdlLocale, ThePreferredLanguageIsTheFirstTheGameKnows) {
    struct Case {
        const char* Locales; // as the user's desktop lists them
        SystemLanguage Expected;
    };
    // In the third row "eo" is skipped and Russian wins over the later "en".
    const Case cases[] = {
        {"tr_TR", SystemLanguage::Turkish},
        {"de_AT,fr", SystemLanguage::German},
        {"eo,ru_RU,en", SystemLanguage::Russian},
        {"eo", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.Locales);
        EXPECT_EQ(Engine::SdlPreferredLanguage(), c.Expected) << c.Locales;
    }
    // Hints belong to the whole process, so the last list would otherwise still apply in later
    // tests.
    SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
}

} // namespace
