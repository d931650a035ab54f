/*
 * Checks that the music and sound switches live in Preferences as integers, 1 for on and 0 for
 * off, each under its own key. A table of function pointers runs both switches through the same
 * checks. Setting the preferences folder again plays the part of a restart, after which only
 * values written to disk can be read.
 */
#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "engine/core/Preferences.h"
#include "settings/AudioActivitySettings.h"

namespace {

namespace fs = std::filesystem;
using Engine::Preferences;
using Zelt::Settings::AudioActivitySettings;

struct Status {
    const char* Key;
    bool (*Get)();
    void (*Change)(bool);
};

const Status Statuses[] = {
    {"Music", &AudioActivitySettings::GetStatusMusic, &AudioActivitySettings::ChangeStatusMusic},
    {"Sound", &AudioActivitySettings::GetStatusSound, &AudioActivitySettings::ChangeStatusSound},
};

class AudioActivitySettingsTest : public testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test programs running side by side, and the counter separates
        // the tests within one.
        _folder = fs::path(testing::TempDir()) /
                  ("grocer-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Cleared before Preferences opens it, so leftovers of an earlier process with the same id
        // are not read.
        fs::remove_all(_folder);
        Preferences::SetFolder(_folder);
    }
    void TearDown() override {
        Preferences::Reset();
        // The error_code overload keeps a failed clean-up from throwing.
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    fs::path _folder;
};

TEST_F(AudioActivitySettingsTest, AStatusNeverStoredReadsOnAndIsStoredAsOne) {
    for (const Status& status : Statuses) {
        SCOPED_TRACE(status.Key);
        EXPECT_FALSE(Preferences::HasKey(status.Key));
        EXPECT_TRUE(status.Get()) << "a missing status must read on";
        Preferences::SetFolder(_folder); // a restart: only what was written counts
        // The fallback of -1 cannot be mistaken for a stored 0 or 1.
        EXPECT_EQ(Preferences::GetInt(status.Key, -1), 1) << "reading a missing status must store 1";
    }
}

TEST_F(AudioActivitySettingsTest, ChangesAreStoredAsOneAndZeroEachUnderItsOwnKey) {
    for (const Status& status : Statuses) {
        SCOPED_TRACE(status.Key);
        status.Change(false);
        Preferences::SetFolder(_folder);
        EXPECT_EQ(Preferences::GetInt(status.Key, -1), 0);
        EXPECT_FALSE(status.Get());
        status.Change(true);
        EXPECT_EQ(Preferences::GetInt(status.Key, -1), 1);
        EXPECT_TRUE(status.Get());
    }
    // The loop left both switches on, so only the music changes here.
    AudioActivitySettings::ChangeStatusMusic(false);
    EXPECT_TRUE(AudioActivitySettings::GetStatusSound()) << "turning the music off touched the sounds";
}

} // namespace
