#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "state/saving/LocalFileStorage.h"
#include "state/saving/SaveFileCodec.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Core;
using SaveTest::FileTime;
using SaveTest::ReadRaw;
using SaveTest::TemporaryFolder;
using SaveTest::WriteRaw;

const std::string Main(LocalFileStorage::FileName());
const std::string Backup(LocalFileStorage::BackupFileName());

// What one save file holds before a test.
struct FileSetup {
    enum class Kind { None, Game, Garbage };
    Kind What = Kind::None;
    std::string Guid;
    std::int64_t DateSaved = 0;
    bool IsNew = false;

    static FileSetup None() { return {}; }
    static FileSetup Game(std::string guid, std::int64_t date, bool isNew = false) {
        return {Kind::Game, std::move(guid), date, isNew};
    }
    static FileSetup Garbage() { return {Kind::Garbage, {}, 0, false}; }
};

const std::string GarbageText = "not a save: a file damaged on the disk\n";

// Writes the file a setup asks for; returns the text written (nothing for None).
std::optional<std::string> Place(const fs::path& path, const FileSetup& setup) {
    switch (setup.What) {
    case FileSetup::Kind::None: return std::nullopt;
    case FileSetup::Kind::Garbage: WriteRaw(path, GarbageText); return GarbageText;
    case FileSetup::Kind::Game: {
        const std::string text = SaveFileCodec::Encode(SaveTest::Game(setup.Guid, setup.DateSaved, setup.IsNew));
        WriteRaw(path, text);
        return text;
    }
    }
    return std::nullopt;
}

// The record in a save file; fails the test when it does not decode.
GameInfoStateData Decoded(const fs::path& path) {
    const DecodedSaveFile decoded = SaveFileCodec::Decode(ReadRaw(path));
    EXPECT_EQ(decoded.Status, SaveFileStatus::Decoded) << path << ": " << decoded.Detail;
    return decoded.Data;
}

std::vector<std::string> AsideCopies(const fs::path& folder) {
    std::vector<std::string> names;
    for (const std::string& name : SaveTest::Entries(folder)) {
        if (name.find(".unreadable-") != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

class LocalFileStorageTest : public ::testing::Test {
protected:
    Engine::FakeClock _clock{Engine::DateTime::FromDate(2026, 1, 1, 12, 0, 0, Engine::DateTimeKind::Utc)};
    Engine::ScopedClock _scopedClock{_clock};
    Engine::LogCapture _log;
    TemporaryFolder _folder;
};

const std::int64_t T1 = FileTime(2025, 12, 1);
const std::int64_t T2 = FileTime(2025, 12, 2);

TEST_F(LocalFileStorageTest, LoadTakesTheBranchTheFilesCallFor) {
    enum class Uses { Main, Backup, NewGame };
    struct Case {
        const char* Name;
        FileSetup MainFile;
        FileSetup BackupFile;
        LoadBranch Branch;
        Uses Chosen;
        bool BackupGetsMain;
    };
    const Case cases[] = {
        {"first launch: no files", FileSetup::None(), FileSetup::None(), LoadBranch::BackupIsNew, Uses::NewGame, true},
        {"no backup yet", FileSetup::Game("a", T1), FileSetup::None(), LoadBranch::BackupIsNew, Uses::Main, true},
        {"main deleted", FileSetup::None(), FileSetup::Game("a", T1), LoadBranch::MainIsNew, Uses::Backup, false},
        {"same game, main newer", FileSetup::Game("a", T2), FileSetup::Game("a", T1), LoadBranch::SameGameMainNotOlder,
         Uses::Main, true},
        {"same game, same time", FileSetup::Game("a", T1), FileSetup::Game("a", T1), LoadBranch::SameGameMainNotOlder,
         Uses::Main, true},
        {"same game, backup newer", FileSetup::Game("a", T1), FileSetup::Game("a", T2), LoadBranch::SameGameBackupNewer,
         Uses::Backup, false},
        {"different games, main newer", FileSetup::Game("a", T2), FileSetup::Game("b", T1), LoadBranch::DifferentGames,
         Uses::Main, false},
        {"different games, backup newer", FileSetup::Game("a", T1), FileSetup::Game("b", T2),
         LoadBranch::DifferentGames, Uses::Main, false},
        {"GUIDs differing in case only are different games", FileSetup::Game("ABC", T1), FileSetup::Game("abc", T2),
         LoadBranch::DifferentGames, Uses::Main, false},
        {"main unreadable", FileSetup::Garbage(), FileSetup::Game("a", T1), LoadBranch::MainIsNew, Uses::Backup, false},
        {"backup unreadable", FileSetup::Game("a", T1), FileSetup::Garbage(), LoadBranch::BackupIsNew, Uses::Main, true},
        {"both unreadable", FileSetup::Garbage(), FileSetup::Garbage(), LoadBranch::BackupIsNew, Uses::NewGame, true},
        {"main saved as new", FileSetup::Game("a", T2, true), FileSetup::Game("b", T1), LoadBranch::MainIsNew,
         Uses::Backup, false},
        {"both saved as new", FileSetup::Game("a", T2, true), FileSetup::Game("b", T1, true), LoadBranch::BackupIsNew,
         Uses::Main, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TemporaryFolder folder;
        const std::optional<std::string> mainText = Place(folder / Main, c.MainFile);
        const std::optional<std::string> backupText = Place(folder / Backup, c.BackupFile);

        LocalFileStorage storage(folder.Path());
        const LoadResult result = storage.LoadDetailed();
        storage.WaitForPendingWrites();

        EXPECT_EQ(ToString(result.Decision.Branch), ToString(c.Branch));
        const GameInfoStateData& chosen = result.Data();
        switch (c.Chosen) {
        case Uses::Main:
            EXPECT_EQ(chosen, SaveTest::Game(c.MainFile.Guid, c.MainFile.DateSaved, c.MainFile.IsNew));
            break;
        case Uses::Backup:
            EXPECT_EQ(chosen, SaveTest::Game(c.BackupFile.Guid, c.BackupFile.DateSaved, c.BackupFile.IsNew));
            break;
        case Uses::NewGame:
            EXPECT_TRUE(chosen.IsNew && chosen.SystemInfo.IsNew) << "a new game starts";
            EXPECT_EQ(chosen.SystemInfo.DateSaved, FileTime(2026, 1, 1, 12)) << "made now";
            break;
        }

        // The main file is never written by a load.
        EXPECT_EQ(fs::exists(folder / Main), mainText.has_value());
        if (mainText) {
            EXPECT_EQ(ReadRaw(folder / Main), *mainText) << "the load changed the main file";
        }
        if (c.BackupGetsMain) {
            EXPECT_EQ(Decoded(folder / Backup), result.Main.Data) << "the backup must now hold the main record";
        } else if (backupText) {
            EXPECT_EQ(ReadRaw(folder / Backup), *backupText) << "the load changed the backup";
        } else {
            EXPECT_FALSE(fs::exists(folder / Backup)) << "the load wrote a backup";
        }
    }
}

TEST_F(LocalFileStorageTest, SaveStoresTheDataUnlessTheBackupHoldsALaterSaveOfARealGame) {
    struct Case {
        const char* Name;
        FileSetup BackupFile;
        FileSetup Data;
        SaveBranch Branch;
    };
    const Case cases[] = {
        {"first save, no files", FileSetup::None(), FileSetup::Game("a", T1), SaveBranch::StoreData},
        {"backup unreadable", FileSetup::Garbage(), FileSetup::Game("a", T1), SaveBranch::StoreData},
        {"data newer", FileSetup::Game("a", T1), FileSetup::Game("a", T2), SaveBranch::StoreData},
        {"data as old as the backup", FileSetup::Game("a", T1), FileSetup::Game("a", T1), SaveBranch::StoreData},
        {"data of another game, newer", FileSetup::Game("b", T1), FileSetup::Game("a", T2), SaveBranch::StoreData},
        {"backup saved as new", FileSetup::Game("b", T2, true), FileSetup::Game("a", T1), SaveBranch::StoreData},
        {"data new, backup new", FileSetup::Game("b", T2, true), FileSetup::Game("a", T1, true),
         SaveBranch::StoreData},
        {"data older: the clock was set back", FileSetup::Game("a", T2), FileSetup::Game("a", T1),
         SaveBranch::RestoreMainFromBackup},
        {"data new, backup a real game", FileSetup::Game("b", T1), FileSetup::Game("a", T2, true),
         SaveBranch::RestoreMainFromBackup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TemporaryFolder folder;
        const std::optional<std::string> backupText = Place(folder / Backup, c.BackupFile);
        WriteRaw(folder / Main, "the main file before the save");
        GameInfoStateData data = SaveTest::Game(c.Data.Guid, c.Data.DateSaved, c.Data.IsNew);
        data.SystemInfo.TotalPlayTime += 1; // progress: the data never equals the backup's record

        LocalFileStorage storage(folder.Path());
        storage.Save(data);

        if (c.Branch == SaveBranch::StoreData) {
            EXPECT_EQ(Decoded(folder / Main), data) << "the data must be in the main file";
            EXPECT_EQ(ReadRaw(folder / Backup), ReadRaw(folder / Main)) << "both files must hold the same text";
        } else {
            EXPECT_EQ(Decoded(folder / Main), SaveTest::Game(c.BackupFile.Guid, c.BackupFile.DateSaved))
                << "the backup's game must go back into the main file";
            EXPECT_EQ(ReadRaw(folder / Backup), *backupText) << "the backup must stay as it was";
        }
    }
}

TEST_F(LocalFileStorageTest, FirstLaunchWritesTheNewGameToTheBackupAndTheFirstSaveWritesMain) {
    LocalFileStorage storage(_folder.Path());
    GameInfoStateData game = storage.Load();
    storage.WaitForPendingWrites();
    ASSERT_TRUE(game.SystemInfo.IsNew);
    EXPECT_FALSE(fs::exists(_folder / Main)) << "the main file waits for the first save";
    EXPECT_EQ(Decoded(_folder / Backup), game);

    // What the running game hands over: the same game, no longer new, stamped now.
    _clock.Advance(15.0);
    game.IsNew = false;
    game.SystemInfo.IsNew = false;
    game.SystemInfo.DateSaved = _clock.UtcNow().ToFileTime();
    storage.Save(game);
    EXPECT_EQ(Decoded(_folder / Main), game);
    EXPECT_EQ(Decoded(_folder / Backup), game);
    EXPECT_TRUE(_log.Warnings().empty()) << "nothing went wrong: " << _log.Warnings().front();
}

TEST_F(LocalFileStorageTest, WithTheMainFileDeletedTheBackupsGameIsLoadedAndTheFirstSaveWritesBoth) {
    const GameInfoStateData saved = SaveTest::Game("a", T1);
    WriteRaw(_folder / Backup, SaveFileCodec::Encode(saved));
    LocalFileStorage storage(_folder.Path());
    GameInfoStateData game = storage.Load();
    EXPECT_EQ(game, saved);

    game.SystemInfo.DateSaved = _clock.UtcNow().ToFileTime();
    storage.Save(game);
    EXPECT_EQ(Decoded(_folder / Main), game);
    EXPECT_EQ(Decoded(_folder / Backup), game);
}

TEST_F(LocalFileStorageTest, WhileTheClockLiesBehindTheBackupSavesPutTheBackupBackAndStoreNothing) {
    const std::int64_t backupTime = FileTime(2026, 1, 1, 13); // an hour after the clock
    const GameInfoStateData saved = SaveTest::Game("a", backupTime);
    const std::string backupText = SaveFileCodec::Encode(saved);
    WriteRaw(_folder / Main, backupText);
    WriteRaw(_folder / Backup, backupText);
    LocalFileStorage storage(_folder.Path());
    GameInfoStateData game = storage.Load();
    storage.WaitForPendingWrites();

    game.SystemInfo.TotalPlayTime += 60; // progress made while the clock is behind
    game.SystemInfo.DateSaved = _clock.UtcNow().ToFileTime();
    storage.Save(game);
    EXPECT_EQ(Decoded(_folder / Main), saved) << "the main file must hold the backup's game, not the progress";
    EXPECT_EQ(ReadRaw(_folder / Backup), backupText);

    _clock.Advance(2 * 3600.0); // the clock passes the backup's time
    game.SystemInfo.DateSaved = _clock.UtcNow().ToFileTime();
    storage.Save(game);
    EXPECT_EQ(Decoded(_folder / Main), game) << "the progress is stored once the clock has caught up";
    EXPECT_EQ(Decoded(_folder / Backup), game);
}

TEST_F(LocalFileStorageTest, AnUnreadableFileIsKeptAsideUnchangedBeforeAnythingOverwritesIt) {
    const GameInfoStateData saved = SaveTest::Game("a", T1);
    WriteRaw(_folder / Main, SaveFileCodec::Encode(saved));
    WriteRaw(_folder / Backup, GarbageText);

    LocalFileStorage storage(_folder.Path());
    GameInfoStateData game = storage.Load();
    storage.WaitForPendingWrites();
    EXPECT_EQ(game, saved) << "the game starts from the readable file";

    const std::string aside = Backup + ".unreadable-20260101T120000Z";
    ASSERT_EQ(AsideCopies(_folder.Path()), std::vector<std::string>{aside});
    EXPECT_EQ(ReadRaw(_folder / aside), GarbageText) << "the copy must be the damaged file byte for byte";
    EXPECT_EQ(Decoded(_folder / Backup), saved) << "the backup was refreshed after the copy";
    ASSERT_EQ(_log.Warnings().size(), 1u);
    EXPECT_NE(_log.Warnings()[0].find((_folder / Backup).string()), std::string::npos)
        << "the warning must name the file: " << _log.Warnings()[0];
    EXPECT_NE(_log.Warnings()[0].find(aside), std::string::npos) << "and its copy: " << _log.Warnings()[0];

    // The main file damaged too: it gets a copy of its own.
    WriteRaw(_folder / Main, "damaged too");
    storage.Load();
    storage.WaitForPendingWrites();
    EXPECT_EQ(AsideCopies(_folder.Path()),
              (std::vector<std::string>{Main + ".unreadable-20260101T120000Z", aside}));

    // The backup damaged again within the same second: the new copy gets a counter.
    WriteRaw(_folder / Backup, "damaged while the game runs");
    game.SystemInfo.DateSaved = _clock.UtcNow().ToFileTime();
    storage.Save(game);
    EXPECT_EQ(ReadRaw(_folder / (aside + "-1")), "damaged while the game runs")
        << "a save keeps a damaged backup aside before overwriting it";
    EXPECT_EQ(ReadRaw(_folder / aside), GarbageText) << "earlier copies are never overwritten";
    EXPECT_EQ(Decoded(_folder / Backup), game);
}

TEST_F(LocalFileStorageTest, MissingAndEmptyFilesAreNotKeptAsideAndTrailingLineBreaksAreTolerated) {
    const GameInfoStateData saved = SaveTest::Game("a", T1);
    WriteRaw(_folder / Main, SaveFileCodec::Encode(saved) + "\r\n");
    WriteRaw(_folder / Backup, "");
    LocalFileStorage storage(_folder.Path());
    EXPECT_EQ(storage.Load(), saved) << "a hand-edited file with a line break must still load";
    storage.WaitForPendingWrites();
    EXPECT_TRUE(AsideCopies(_folder.Path()).empty()) << "nothing was unreadable";
    EXPECT_TRUE(_log.Warnings().empty()) << _log.Warnings().front();
}

TEST_F(LocalFileStorageTest, AFileThatCannotBeReadAtAllIsLoggedAndTheGameStillStarts) {
    const GameInfoStateData saved = SaveTest::Game("a", T1);
    fs::create_directories(_folder / Main / "in-the-way"); // reading a folder fails
    WriteRaw(_folder / Backup, SaveFileCodec::Encode(saved));

    LocalFileStorage storage(_folder.Path());
    const LoadResult result = storage.LoadDetailed();
    EXPECT_EQ(result.Main.Status, SaveFileStatus::ReadFailed);
    EXPECT_EQ(result.Decision.Branch, LoadBranch::MainIsNew);
    EXPECT_EQ(result.Data(), saved);
    ASSERT_EQ(_log.Warnings().size(), 1u);
    EXPECT_NE(_log.Warnings()[0].find((_folder / Main).string()), std::string::npos) << _log.Warnings()[0];
    EXPECT_THROW(storage.Save(saved), fs::filesystem_error) << "a failing write is not hidden";
}

TEST_F(LocalFileStorageTest, AFailedBackupRefreshIsLoggedAndDoesNotStopTheLoad) {
    const GameInfoStateData saved = SaveTest::Game("a", T1);
    WriteRaw(_folder / Main, SaveFileCodec::Encode(saved));
    fs::create_directories(_folder / Backup / "in-the-way"); // a folder cannot be replaced by a file

    LocalFileStorage storage(_folder.Path());
    EXPECT_EQ(storage.Load(), saved);
    storage.WaitForPendingWrites();
    const std::vector<std::string> warnings = _log.Warnings();
    ASSERT_EQ(warnings.size(), 2u) << "one for the unreadable backup, one for the failed refresh";
    EXPECT_NE(warnings[1].find("could not be refreshed"), std::string::npos) << warnings[1];
}

TEST_F(LocalFileStorageTest, TheAsynchronousVariantsChooseAsLoadDoesAndSaveWritesOnlyMain) {
    const GameInfoStateData older = SaveTest::Game("a", T1);
    const GameInfoStateData newer = SaveTest::Game("a", T2);
    WriteRaw(_folder / Main, SaveFileCodec::Encode(older));
    WriteRaw(_folder / Backup, SaveFileCodec::Encode(newer));

    LocalFileStorage storage(_folder.Path());
    std::future<GameInfoStateData> loading = storage.LoadAsync();
    EXPECT_EQ(loading.get(), newer) << "the backup saved later wins, as with Load";

    GameInfoStateData game = newer;
    game.SystemInfo.DateSaved = FileTime(2025, 12, 3);
    storage.SaveAsync(game).get();
    EXPECT_EQ(Decoded(_folder / Main), game);
    EXPECT_EQ(Decoded(_folder / Backup), newer) << "the asynchronous save writes the main file only";
}

} // namespace
