/*
 * Checks the language tables that ship with the game, rather than fixtures. ReadTable parses a
 * table independently of the game's loader and keeps its entries as written, so faults that the
 * loader would smooth over stay visible. The fixture reads the English table first, and the tests
 * measure the other languages against it: the same keys, the same placeholders and different
 * wording. One test also runs each table through a real Localization and compares its answers with
 * the raw entries.
 */
#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "localization/Localization.h"
#include "settings/Languages.h"

namespace {

using Zelt::Localization::Languages;

// The tests loop over this list, so a new language is checked only once it is added here.
const Languages AllLanguages[] = {Languages::English, Languages::German,     Languages::Portuguese, Languages::Russian,
                                  Languages::Spanish, Languages::Indonesian, Languages::French,     Languages::Polish,
                                  Languages::Turkish, Languages::Italian};

// The English name is also the file name of the table, as ReadTable builds its path from it.
std::string Name(Languages language) { return std::string(Zelt::Localization::EnglishName(language)); }

// One shipped table as written: its entries in file order, keys as they stand.
struct RawTable {
    // The list keeps repeated keys, which the map cannot. For a repeated key the map holds the
    // first text, because emplace does not overwrite.
    std::vector<std::pair<std::string, std::string>> Entries;
    std::map<std::string, std::string> ByKey;
};

// Reads the shipped table of a language; a failure names the fault.
::testing::AssertionResult ReadTable(Languages language, RawTable& table) {
    const std::string path = "Localization/" + Name(language);
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) {
        return ::testing::AssertionFailure() << "there is no table at " << Engine::Resources::FileName(path);
    }
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value and
    // is reported below with its path.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("Values") || !json["Values"].is_array()) {
        return ::testing::AssertionFailure() << path << " is not of the form {\"Values\": [...]}";
    }
    for (const nlohmann::json& node : json["Values"]) {
        // The order matters: contains() must come before operator[], which on a const object
        // requires the key to exist.
        if (!node.is_object() || !node.contains("Key") || !node["Key"].is_string() || !node.contains("Value") ||
            !node["Value"].is_string()) {
            return ::testing::AssertionFailure()
                   << path << " has an entry without a string Key and Value: " << node.dump();
        }
        const std::string key = node["Key"].get<std::string>();
        const std::string value = node["Value"].get<std::string>();
        table.Entries.emplace_back(key, value);
        table.ByKey.emplace(key, value);
    }
    return ::testing::AssertionSuccess();
}

std::string LowerAscii(std::string text) {
    // Only the bytes A to Z change, so UTF-8 text passes through whole and the result does not
    // depend on the locale.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// The placeholders of a text, sorted: "{1} of {0}, {0}" gives {0}, {0}, {1}.
// (A hand-written scan: std::regex trips g++ 12's uninitialised-use warning in the sanitizer build.)
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    // The search goes on one character after the opening brace, not after the end of the match. In
    // "{{0}}" the brace at 0 has no digit after it and is passed over; the one at 1 then gives
    // "{0}".
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        std::size_t end = open + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
        }
        // At least one digit is required, so "{}" does not count. The length check comes before
        // the read of text[end], for a text that ends in the middle, like "open {0".
        if (end > open + 1 && end < text.size() && text[end] == '}') {
            found.push_back(text.substr(open, end - open + 1));
        }
    }
    // A translation may need another word order, so only the set of placeholders and how often
    // each occurs are compared.
    std::sort(found.begin(), found.end());
    return found;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text.empty() ? "(none)" : text;
}

class LanguageTables : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Engine::Resources::Root(), Engine::Resources::DefaultRoot()) << "these tests read the shipped tables";
        // A failed assert in SetUp keeps the test body from running, so the tests can rely on a
        // complete English table.
        ASSERT_TRUE(ReadTable(Languages::English, _english));
    }

    RawTable _english;
};

TEST_F(LanguageTables, EveryTableHasTheEnglishKeysOnceInLowerCaseWithTheSamePlaceholders) {
    ASSERT_FALSE(_english.Entries.empty()) << "the English table is empty";
    for (const Languages language : AllLanguages) {
        SCOPED_TRACE(Name(language));
        RawTable table;
        ASSERT_TRUE(ReadTable(language, table));

        std::set<std::string> seen;
        for (const auto& [key, value] : table.Entries) {
            EXPECT_EQ(key, LowerAscii(key)) << "the key [" << key << "] has capitals: lookups would never find it";
            // The lower-cased key is inserted, so "Title" after "title" counts as a repeat. The
            // loader folds keys the same way and would keep just one of them.
            EXPECT_TRUE(seen.insert(LowerAscii(key)).second) << "the key [" << key << "] is there twice";
            EXPECT_FALSE(value.empty()) << "the key [" << key << "] has no text";
        }

        std::vector<std::string> missing;
        std::vector<std::string> extra;
        // Keys are compared in both directions and collected first, so each language reports its
        // differences in one message instead of one per key.
        for (const auto& [key, value] : _english.ByKey) {
            if (!table.ByKey.contains(key)) {
                missing.push_back(key);
            }
        }
        for (const auto& [key, value] : table.ByKey) {
            if (!_english.ByKey.contains(key)) {
                extra.push_back(key);
            }
        }
        EXPECT_TRUE(missing.empty()) << "keys of the English table missing here: " << Joined(missing);
        EXPECT_TRUE(extra.empty()) << "keys the English table does not have: " << Joined(extra);

        // Keys without an English counterpart are skipped, as they are already reported as extra.
        for (const auto& [key, value] : table.ByKey) {
            const auto english = _english.ByKey.find(key);
            if (english != _english.ByKey.end()) {
                EXPECT_EQ(Placeholders(value), Placeholders(english->second))
                    << "the placeholders of [" << key << "] differ from English: \"" << value << "\" against \""
                    << english->second << "\"";
            }
        }
    }
}

TEST_F(LanguageTables, LocalizationLoadsEachTableWithoutFallingBack) {
    Engine::HeadlessDriver driver;
    Zelt::Localization::Localization& localization = driver.Scenes()
                                                         .CreateScene("Texts")
                                                         .CreateNode("Localization")
                                                         .AddComponent<Zelt::Localization::Localization>();
    for (const Languages language : AllLanguages) {
        SCOPED_TRACE(Name(language));
        RawTable table;
        ASSERT_TRUE(ReadTable(language, table));
        // The capture is made anew for each language, so a logged line is reported under the table
        // that caused it.
        Engine::LogCapture log;
        localization.SetLanguage(language);
        EXPECT_EQ(localization.Language(), language) << "the table did not load and English was used instead";
        for (const auto& [key, value] : _english.ByKey) {
            // For a key the raw table lacks, operator[] gives an empty text. The Localization
            // answers with the key itself, so the two differ and the test fails.
            EXPECT_EQ(localization.GetValue(key), table.ByKey[key]) << "the loaded text of [" << key << "] is wrong";
        }
        EXPECT_TRUE(log.Entries().empty())
            << "loading the table or looking its keys up logged: " << Joined(log.Warnings()) << " "
            << Joined(log.Errors());
    }
}

struct TranslationCase {
    Languages Language;
    std::vector<std::string> Keys;
};

TEST_F(LanguageTables, TablesAreTranslatedNotCopiedFromEnglish) {
    // Russian and Turkish across the whole interface; the others on texts that no language
    // writes the way English does.
    const std::vector<std::string> everyPart = {
        "short.day",      "short.hour",         "settings.title", "settings.music", "settings.on",  "settings.off",
        "language.title", "language.device",    "shop.title",     "shop.buy",       "shop.upgrade", "shop.level",
        "shop.hire",      "progress.time_left", "common.close",   "common.loading"};
    const std::vector<std::string> sentences = {"settings.title",     "language.device", "shop.upgrade",  "shop.level",
                                                "progress.time_left", "common.close",    "common.loading"};
    const TranslationCase cases[] = {
        {Languages::Russian, everyPart},    {Languages::Turkish, everyPart}, {Languages::German, sentences},
        {Languages::Portuguese, sentences}, {Languages::Spanish, sentences}, {Languages::Indonesian, sentences},
        {Languages::French, sentences},     {Languages::Polish, sentences},  {Languages::Italian, sentences},
    };
    for (const TranslationCase& c : cases) {
        SCOPED_TRACE(Name(c.Language));
        RawTable table;
        ASSERT_TRUE(ReadTable(c.Language, table));
        for (const std::string& key : c.Keys) {
            // The sample keys are written by hand. This assert tells a renamed key apart from an
            // untranslated text, since operator[] below would quietly give an empty string.
            ASSERT_TRUE(_english.ByKey.contains(key)) << "the sample key [" << key << "] is no key of the game";
            EXPECT_NE(table.ByKey[key], _english.ByKey[key]) << "[" << key << "] is copied from English";
        }
    }
}

} // namespace
