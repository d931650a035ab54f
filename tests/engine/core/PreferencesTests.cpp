/*
 * Checks the preferences store against real files: values must survive a restart, lookups that do
 * not fit must fall back to the default, and a file that cannot be used must be set aside and
 * reported. The store is reached through static calls and keeps its state between them, so the
 * fixture points it at a fresh folder before a test and resets it afterwards. Setting the same
 * folder again stands for a restart, after which the answers have to come from what earlier calls
 * wrote to disk.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace {

namespace fs = std::filesystem;
using Engine::Preferences;

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes as they are on disk, which the exact comparisons below rely on.
    // A file that cannot be opened reads as an empty string, not as an error.
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Keeps the store in a folder of its own for one test. Tests run in parallel processes, so the
// name carries the process id.
class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates parallel processes, the counter separates fixtures set up
        // within one process.
        _folder = fs::path(testing::TempDir()) /
                  ("grocer-preferences-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder left by an earlier run that was cut short may
        // already carry this name.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        Preferences::SetFolder(_folder);
    }

    void TearDown() override {
        Preferences::Reset();
        // The overload with an error code does not throw, so a failed clean-up cannot fail a test
        // that passed.
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    // As a new run of the game would: the values come from the file alone.
    void Reopen() { Preferences::SetFolder(_folder); }

    fs::path File() const { return _folder / Preferences::FileName; }
    fs::path Unreadable() const {
        return _folder / (std::string(Preferences::FileName) + Preferences::UnreadableSuffix);
    }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    fs::path _folder;
};

TEST_F(PreferencesTest, ValuesSurviveARestartWithoutAnExplicitSave) {
    Preferences::SetInt("Music", 0);
    Preferences::SetInt("Sound", 1);
    // The smallest 32-bit int is written as a subtraction because 2147483648 alone does not fit an
    // int.
    Preferences::SetInt("Negative", -2147483647 - 1);
    Preferences::SetString("Name", "Grocer \"Nord\" \xC3\xBC");
    Preferences::SetInt("Gone", 5);
    Preferences::DeleteKey("Gone");
    Preferences::SetInt("Sound", 7); // a change replaces the stored value

    Reopen();
    EXPECT_EQ(Preferences::GetInt("Music", 9), 0);
    EXPECT_EQ(Preferences::GetInt("Sound", 9), 7);
    EXPECT_EQ(Preferences::GetInt("Negative", 9), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetString("Name"), "Grocer \"Nord\" \xC3\xBC");
    EXPECT_FALSE(Preferences::HasKey("Gone")) << "a deleted key came back after the restart";
    // Directory order is unspecified, but with one expected entry the comparison does not depend
    // on it.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{Preferences::FileName})
        << "a temporary file was left beside the preferences";

    Preferences::Save();
    // The first explicit save fixes the reference text; loading it and saving again must give the
    // same bytes.
    const std::string saved = ReadFile(File());
    Reopen();
    Preferences::Save();
    EXPECT_EQ(ReadFile(File()), saved) << "reading and saving again changed the file";
}

TEST_F(PreferencesTest, MissingKeysAndKeysOfTheOtherKindAnswerTheDefault) {
    Preferences::SetString("Text", "on");
    Preferences::SetInt("Number", 1);
    EXPECT_EQ(Preferences::GetInt("Missing", 42), 42);
    EXPECT_EQ(Preferences::GetInt("Text", 42), 42) << "a text was read as an int";
    EXPECT_EQ(Preferences::GetString("Number", "default"), "default") << "an int was read as a text";
    EXPECT_TRUE(Preferences::HasKey("Text"));
    EXPECT_FALSE(Preferences::HasKey("Missing"));
}

TEST_F(PreferencesTest, AFirstStartHasNoFileAndNoWarning) {
    Engine::LogCapture log;
    EXPECT_FALSE(Preferences::HasKey("Music"));
    EXPECT_TRUE(log.Entries().empty()) << "a missing file is no fault";
    EXPECT_FALSE(fs::exists(File())) << "reading wrote a file";
}

TEST_F(PreferencesTest, CreatesTheFolderOnTheFirstWrite) {
    // Two levels are missing here, so creating just the last folder would not be enough.
    const fs::path nested = _folder / "not" / "there";
    Preferences::SetFolder(nested);
    Preferences::SetInt("Music", 1);
    EXPECT_TRUE(fs::exists(nested / Preferences::FileName));
}

TEST_F(PreferencesTest, AnUnusableFileIsKeptAsideAndTheStoreStartsEmpty) {
    const char* broken[] = {
        "",                        // an empty file
        "{\"Music\": 1, ",         // cut off in the middle
        "[1, 0]",                  // JSON, but no object
        "{\"Music\": 1.5}",        // a number that is no int
        "{\"Music\": 4294967296}", // beyond 32 bits
        "{\"Music\": true}",       // neither int nor text
        "\xFF\xFE{}",              // not even text
    };
    for (const char* text : broken) {
        SCOPED_TRACE(std::string("file: ") + text);
        // Drops the copy kept in the previous round, so the one compared below must come from this
        // round's text.
        fs::remove(Unreadable());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the store is reopened.
        std::ofstream(File(), std::ios::binary) << text;
        Reopen();

        // The capture starts after Reopen, so the one expected warning has to come from the first
        // read, not from setting the folder.
        Engine::LogCapture log;
        EXPECT_FALSE(Preferences::HasKey("Music")) << "values were taken from an unusable file";
        // Must be fatal, because the next line indexes the first warning.
        ASSERT_EQ(log.Warnings().size(), 1u) << "an unusable file must be reported once";
        EXPECT_NE(log.Warnings()[0].find(File().string()), std::string::npos) << log.Warnings()[0];
        EXPECT_EQ(ReadFile(Unreadable()), text) << "the unusable file was not kept as it was";

        Preferences::SetInt("Sound", 0);
        Reopen();
        EXPECT_EQ(Preferences::GetInt("Sound", 1), 0) << "the store did not recover after an unusable file";
        EXPECT_EQ(ReadFile(Unreadable()), text) << "the kept copy was overwritten";
    }
}

} // namespace
