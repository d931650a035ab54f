/*
 * Checks how languages are numbered and named, how a locale name maps to a language, and how the
 * device's language is chosen. The choice goes through three environment variables in order of
 * priority, unless an override has been set. Variables and override both belong to the whole
 * process, so the fixture records the variables before a test, then restores them and drops the
 * override afterwards.
 */
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SystemLanguage.h"

namespace {

using Engine::SystemLanguage;

TEST(SystemLanguage, KeepsThePlatformNumbersAndNames) {
    // Saved settings hold these numbers: a renumbering would change players' languages.
    struct Case {
        SystemLanguage Language;
        int Number;
        const char* Name;
    };
    // A sample across the range, not the full list. An enumerator inserted between Belarusian (3)
    // and English (10) would shift English to 11 and fail that row and the later ones.
    const Case cases[] = {
        {SystemLanguage::Afrikaans, 0, "Afrikaans"},
        {SystemLanguage::Belarusian, 3, "Belarusian"},
        {SystemLanguage::English, 10, "English"},
        {SystemLanguage::French, 14, "French"},
        {SystemLanguage::German, 15, "German"},
        {SystemLanguage::Indonesian, 20, "Indonesian"},
        {SystemLanguage::Italian, 21, "Italian"},
        {SystemLanguage::Japanese, 22, "Japanese"},
        {SystemLanguage::Polish, 27, "Polish"},
        {SystemLanguage::Portuguese, 28, "Portuguese"},
        {SystemLanguage::Russian, 30, "Russian"},
        {SystemLanguage::SerboCroatian, 31, "SerboCroatian"},
        {SystemLanguage::Spanish, 34, "Spanish"},
        {SystemLanguage::Turkish, 37, "Turkish"},
        {SystemLanguage::ChineseTraditional, 41, "ChineseTraditional"},
        {SystemLanguage::Unknown, 42, "Unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.Language), c.Number) << c.Name << " has the wrong number";
        EXPECT_EQ(Engine::EnglishName(c.Language), c.Name) << "wrong name for number " << c.Number;
    }
    // -1 and 43 lie directly beside the ends of the tested range, 0 and 42, where an off-by-one in
    // a bounds check would show.
    for (int outside : {-1, 43, 1000}) {
        EXPECT_EQ(Engine::EnglishName(static_cast<SystemLanguage>(outside)), "")
            << "number " << outside << " is no language but got a name";
    }
}

TEST(SystemLanguage, ReadsTheLanguageOfALocaleName) {
    // A name is built as language, territory, character set and modifier, as in be_BY.UTF-8@latin.
    // In these rows the language part decides, except for Chinese, where CN and TW select the
    // script and a bare zh stays general. Letter case and a hyphen in place of the underscore make
    // no difference. C, POSIX and an empty name mean English, whereas a well-formed but unlisted
    // code such as tlh gives Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},
        {"de", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"be_BY.UTF-8@latin", SystemLanguage::Belarusian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"EN_us", SystemLanguage::English},
        {"en-GB", SystemLanguage::English},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"xx_YY.UTF-8", SystemLanguage::Unknown},
        {"tlh", SystemLanguage::Unknown},
    };
    for (const auto& [locale, expected] : cases) {
        EXPECT_EQ(Engine::LanguageOfLocale(locale), expected)
            << "locale \"" << locale << "\" read as " << Engine::EnglishName(Engine::LanguageOfLocale(locale))
            << " instead of " << Engine::EnglishName(expected);
    }
}

// Sets the locale variables for one test and puts them back afterwards.
class DeviceLanguageTest : public testing::Test {
protected:
    // Listed from highest to lowest priority. Saving and restoring both work from this list, so a
    // further variable changed by a test has to be added here or it would leak into later tests.
    static constexpr const char* Variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (const char* name : Variables) {
            const char* value = std::getenv(name);
            // The value is copied into a string because the pointer from getenv may become invalid
            // once the variable is changed. The optional keeps an unset variable apart from one
            // set to an empty text.
            _saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
    }

    void TearDown() override {
        // Done here rather than at the end of a test, so it also happens when a fatal assertion
        // leaves the test early.
        Engine::SetDeviceLanguageOverride(std::nullopt);
        for (const auto& [name, value] : _saved) {
            Set(name.c_str(), value ? value->c_str() : nullptr);
        }
    }

    // A null value removes the variable, an empty one sets it to an empty text; the cases below
    // need both states.
    static void Set(const char* name, const char* value) {
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    // Name and former value of each variable, with nullopt for one that was not set.
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST_F(DeviceLanguageTest, TakesTheFirstLocaleVariableThatIsSet) {
    struct Case {
        const char* LcAll;
        const char* LcMessages;
        const char* Lang;
        SystemLanguage Expected;
    };
    // The first row sets all three to different languages, so the answer shows which one was used.
    // Later rows take away the stronger variables one after another until nothing is left and
    // English is the fallback.
    const Case cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8", SystemLanguage::French},
        {nullptr, "de_DE.UTF-8", "ru_RU.UTF-8", SystemLanguage::German},
        {"", "", "ru_RU.UTF-8", SystemLanguage::Russian}, // empty counts as not set
        {nullptr, nullptr, "it_IT", SystemLanguage::Italian},
        {nullptr, nullptr, "C", SystemLanguage::English},
        {nullptr, nullptr, nullptr, SystemLanguage::English},
    };
    for (const Case& c : cases) {
        // All three are written in each round, so neither the machine's own locale nor the
        // previous row shows through. The rows share a process, so the answer must follow the
        // environment as it is now and not a value kept from the first call.
        Set("LC_ALL", c.LcAll);
        Set("LC_MESSAGES", c.LcMessages);
        Set("LANG", c.Lang);
        EXPECT_EQ(Engine::DeviceLanguage(), c.Expected)
            << "LC_ALL=" << (c.LcAll ? c.LcAll : "(unset)")
            << " LC_MESSAGES=" << (c.LcMessages ? c.LcMessages : "(unset)") << " LANG=" << (c.Lang ? c.Lang : "(unset)")
            << " read as " << Engine::EnglishName(Engine::DeviceLanguage());
    }
}

TEST_F(DeviceLanguageTest, TheOverrideIsAnsweredUntilItIsRemoved) {
    // A known locale that differs from the override, so both the override and its removal give a
    // visible change.
    Set("LC_ALL", "de_DE.UTF-8");
    Engine::SetDeviceLanguageOverride(SystemLanguage::Japanese);
    EXPECT_EQ(Engine::DeviceLanguage(), SystemLanguage::Japanese) << "the override must win over the locale";
    Engine::SetDeviceLanguageOverride(std::nullopt);
    EXPECT_EQ(Engine::DeviceLanguage(), SystemLanguage::German) << "removing the override must bring the locale back";
}

} // namespace
