/*
 * Runs LocalFileStorage against real files in temporary folders and checks which record a load
 * picks, what a save writes, and what becomes of files that can't be used. The usual path is to
 * place a main and a backup file, construct the storage, load or save, and then compare the files
 * on disk, the returned record and the captured warnings. A fixture supplies a fake clock, a log
 * capture and a folder, and the table tests add a folder for each row. Load tests that go on to
 * check the backup or the warnings first call WaitForPendingWrites, because the backup refresh may
 * still be running when the load returns.
 */
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "state/saving/AesEncryption.h"
#include "state/saving/LocalFileStorage.h"
#include "state/saving/SaveFileCodec.h"
#include "state/saving/SaveLoadDataConvertor.h"
#include "support/state/saving/SaveTestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Core;
using SaveTest::FileTime;
using SaveTest::ReadRaw;
using SaveTest::TemporaryFolder;
using SaveTest::WriteRaw;
using Zelt::Saving::AesEncryption;

const std::string Main(LocalFileStorage::FileName());
const std::string Backup(LocalFileStorage::BackupFileName());

// What one save file holds before a test.
struct FileSetup {
    // Garbage is a file that exists but does not decode, which load and save must tell apart from
    // None, where no file is written at all.
    enum class Kind { None, Game, Garbage };
    Kind What = Kind::None;
    std::string Guid;
    std::int64_t DateSaved = 0;
    // Marks the record itself as new. Such a file decodes without error, yet the tables below
    // expect it to be passed over for a real game.
    bool IsNew = false;

    // Every field keeps its default, so What stays Kind::None and Place writes nothing.
    static FileSetup None() { return {}; }
    static FileSetup Game(std::string guid, std::int64_t date, bool isNew = false) {
        // The braces fill the members in declaration order (What, Guid, DateSaved, IsNew), so
        // reordering the fields means changing this line and Garbage() too.
        return {Kind::Game, std::move(guid), date, isNew};
    }
    static FileSetup Garbage() { return {Kind::Garbage, {}, 0, false}; }
};

// Kept as one constant because tests later compare files with it byte for byte to prove that
// damaged content was left or copied unchanged.
const std::string GarbageText = "not a save: a file damaged on the disk\n";

// Writes the file a setup asks for; returns the text written (nothing for None).
std::optional<std::string> Place(const fs::path& path, const FileSetup& setup) {
    // The returned text lets a test check later that a file was not touched. An empty optional
    // means there was no file, which differs from a file with empty text.
    switch (setup.What) {
    case FileSetup::Kind::None:
        return std::nullopt;
    case FileSetup::Kind::Garbage:
        WriteRaw(path, GarbageText);
        return GarbageText;
    case FileSetup::Kind::Game: {
        // The tests call SaveTest::Game again with the same three values to get the record they
        // expect, so equal arguments must give equal records.
        const std::string text = SaveFileCodec::Encode(SaveTest::Game(setup.Guid, setup.DateSaved, setup.IsNew));
        WriteRaw(path, text);
        return text;
    }
    }
    // Reached only with a value outside the enum. It gives the function a return on every path
    // without a default label.
    return std::nullopt;
}

// The record in a save file; fails the test when it does not decode.
GameInfoStateData Decoded(const fs::path& path) {
    const DecodedSaveFile decoded = SaveFileCodec::Decode(ReadRaw(path));
    // EXPECT is used because ASSERT returns without a value and so works only in void functions.
    // After a failure the caller still gets decoded.Data and goes on.
    EXPECT_EQ(decoded.Status, SaveFileStatus::Decoded) << path << ": " << decoded.Detail;
    return decoded.Data;
}

// Lists the copies kept of unusable files. The marker may stand anywhere in the name, so copies of
// main and backup are both found, with or without a counter such as "-1" at the end.
std::vector<std::string> AsideCopies(const fs::path& folder) {
    std::vector<std::string> names;
    for (const std::string& name : SaveTest::Entries(folder)) {
        if (name.find(".unreadable-") != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

// GoogleTest builds a new fixture for each test, so the clock, the log and the folder start afresh
// every time.
class LocalFileStorageTest : public ::testing::Test {
protected:
    // Noon UTC on 1 January 2026. The tests rely on this time standing still between Advance
    // calls: it gives the exact "20260101T120000Z" in the names of kept copies and the exact date
    // of a new game.
    Engine::FakeClock _clock{Engine::DateTime::FromDate(2026, 1, 1, 12, 0, 0, Engine::DateTimeKind::Utc)};
    // Must be declared after _clock: members are built in declaration order and destroyed in
    // reverse, so the clock exists before this member uses it and outlives it.
    Engine::ScopedClock _scopedClock{_clock};
    Engine::LogCapture _log;
    TemporaryFolder _folder;
};

// T1 is one day before T2, and both lie about a month before the fake clock, so neither counts as
// dated ahead and comparisons between them turn on their order alone.
const std::int64_t T1 = FileTime(2025, 12, 1);
const std::int64_t T2 = FileTime(2025, 12, 2);

// Each row puts a pair of files in place, loads once, and checks the branch, the record chosen and
// both files afterwards.
TEST_F(LocalFileStorageTest, LoadTakesTheBranchTheFilesCallFor) {
    // Names the source of the record the load must return. NewGame stands for a record made during
    // the load, which no file held before.
    enum class Uses { MainRecord, BackupRecord, NewGame };
    struct Case {
        const char* Name;
        FileSetup MainFile;
        FileSetup BackupFile;
        LoadBranch Branch;
        Uses Chosen;
        // True when the load must write main's record to the backup. In the rows where main can't
        // supply a record, that is the new game made in its place.
        bool BackupGetsMain;
    };
    // With equal GUIDs the later date wins and a tie goes to main. With different GUIDs main wins
    // whatever the dates, even T1 against T2, and the backup is left alone. Where both sides count
    // as new, the rows expect BackupIsNew rather than MainIsNew, so the backup is the one
    // refreshed.
    const Case cases[] = {
        {"first launch: no files", FileSetup::None(), FileSetup::None(), LoadBranch::BackupIsNew, Uses::NewGame, true},
        {"no backup yet", FileSetup::Game("a", T1), FileSetup::None(), LoadBranch::BackupIsNew, Uses::MainRecord, true},
        {"main deleted", FileSetup::None(), FileSetup::Game("a", T1), LoadBranch::MainIsNew, Uses::BackupRecord, false},
        {"same game, main newer", FileSetup::Game("a", T2), FileSetup::Game("a", T1), LoadBranch::SameGameMainNotOlder,
         Uses::MainRecord, true},
        {"same game, same time", FileSetup::Game("a", T1), FileSetup::Game("a", T1), LoadBranch::SameGameMainNotOlder,
         Uses::MainRecord, true},
        {"same game, backup newer", FileSetup::Game("a", T1), FileSetup::Game("a", T2), LoadBranch::SameGameBackupNewer,
         Uses::BackupRecord, false},
        {"different games, main newer", FileSetup::Game("a", T2), FileSetup::Game("b", T1), LoadBranch::DifferentGames,
         Uses::MainRecord, false},
        {"different games, backup newer", FileSetup::Game("a", T1), FileSetup::Game("b", T2),
         LoadBranch::DifferentGames, Uses::MainRecord, false},
        {"GUIDs differing in case only are different games", FileSetup::Game("ABC", T1), FileSetup::Game("abc", T2),
         LoadBranch::DifferentGames, Uses::MainRecord, false},
        {"main unreadable", FileSetup::Garbage(), FileSetup::Game("a", T1), LoadBranch::MainIsNew, Uses::BackupRecord,
         false},
        {"backup unreadable", FileSetup::Game("a", T1), FileSetup::Garbage(), LoadBranch::BackupIsNew, Uses::MainRecord,
         true},
        {"both unreadable", FileSetup::Garbage(), FileSetup::Garbage(), LoadBranch::BackupIsNew, Uses::NewGame, true},
        {"main saved as new", FileSetup::Game("a", T2, true), FileSetup::Game("b", T1), LoadBranch::MainIsNew,
         Uses::BackupRecord, false},
        {"both saved as new", FileSetup::Game("a", T2, true), FileSetup::Game("b", T1, true), LoadBranch::BackupIsNew,
         Uses::MainRecord, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A folder per row, because the backup written for one row would otherwise be input for
        // the next.
        TemporaryFolder folder;
        const std::optional<std::string> mainText = Place(folder / Main, c.MainFile);
        const std::optional<std::string> backupText = Place(folder / Backup, c.BackupFile);

        LocalFileStorage storage(folder.Path());
        const LoadResult result = storage.LoadDetailed();
        // The backup may be written after LoadDetailed has returned. Without this wait the checks
        // below could read it too early.
        storage.WaitForPendingWrites();

        // Comparing the names rather than the enum values makes a failure message readable.
        EXPECT_EQ(ToString(result.Decision.Branch), ToString(c.Branch));
        const GameInfoStateData& chosen = result.Data();
        switch (c.Chosen) {
        case Uses::MainRecord:
            EXPECT_EQ(chosen, SaveTest::Game(c.MainFile.Guid, c.MainFile.DateSaved, c.MainFile.IsNew));
            break;
        case Uses::BackupRecord:
            EXPECT_EQ(chosen, SaveTest::Game(c.BackupFile.Guid, c.BackupFile.DateSaved, c.BackupFile.IsNew));
            break;
        case Uses::NewGame:
            EXPECT_TRUE(chosen.IsNew && chosen.SystemInfo.IsNew) << "a new game starts";
            // The fake clock has not moved, so a date of exactly 12:00 shows that the new game
            // takes its date from the clock.
            EXPECT_EQ(chosen.SystemInfo.DateSaved, FileTime(2026, 1, 1, 12)) << "made now";
            break;
        }

        // The main file is never written by a load.
        EXPECT_EQ(fs::exists(folder / Main), mainText.has_value());
        if (mainText) {
            EXPECT_EQ(ReadRaw(folder / Main), *mainText) << "the load changed the main file";
        }
        if (c.BackupGetsMain) {
            // The comparison is with result.Main.Data and not with the chosen record, so it also
            // holds on a first launch, where Main.Data is the new game.
            EXPECT_EQ(Decoded(folder / Backup), result.Main.Data) << "the backup must now hold the main record";
        } else if (backupText) {
            EXPECT_EQ(ReadRaw(folder / Backup), *backupText) << "the load changed the backup";
        } else {
            EXPECT_FALSE(fs::exists(folder / Backup)) << "the load wrote a backup";
        }
    }
}

// Saves once over each kind of backup, without a load first, so the decision rests on the files on
// disk and the data passed in.
TEST_F(LocalFileStorageTest, SaveStoresTheDataUnlessTheBackupHoldsALaterSaveOfARealGame) {
    struct Case {
        const char* Name;
        FileSetup BackupFile;
        FileSetup Data;
        SaveBranch Branch;
    };
    // Restoring needs a real game in the backup, and then one of two things: data of the same GUID
    // with an earlier date, or data marked new. The last row restores although the data is dated
    // T2 and the backup T1, so a new record never replaces a real game by being later. An older
    // date with a different GUID still stores the data.
    const Case cases[] = {
        {"first save, no files", FileSetup::None(), FileSetup::Game("a", T1), SaveBranch::StoreData},
        {"backup unreadable", FileSetup::Garbage(), FileSetup::Game("a", T1), SaveBranch::StoreData},
        {"data newer", FileSetup::Game("a", T1), FileSetup::Game("a", T2), SaveBranch::StoreData},
        {"data as old as the backup", FileSetup::Game("a", T1), FileSetup::Game("a", T1), SaveBranch::StoreData},
        {"data of another game, newer", FileSetup::Game("b", T1), FileSetup::Game("a", T2), SaveBranch::StoreData},
        // The backup came from a device whose clock ran ahead: it must not replace the game played.
        {"data of another game, older", FileSetup::Game("b", T2), FileSetup::Game("a", T1), SaveBranch::StoreData},
        {"backup saved as new", FileSetup::Game("b", T2, true), FileSetup::Game("a", T1), SaveBranch::StoreData},
        {"data new, backup new", FileSetup::Game("b", T2, true), FileSetup::Game("a", T1, true), SaveBranch::StoreData},
        {"data older: the clock was set back", FileSetup::Game("a", T2), FileSetup::Game("a", T1),
         SaveBranch::RestoreMainFromBackup},
        {"data new, backup a real game", FileSetup::Game("b", T1), FileSetup::Game("a", T2, true),
         SaveBranch::RestoreMainFromBackup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TemporaryFolder folder;
        const std::optional<std::string> backupText = Place(folder / Backup, c.BackupFile);
        // This text is not a valid save, so finding a decodable record in main afterwards proves
        // that the save wrote it, in the store rows and the restore rows alike.
        WriteRaw(folder / Main, "the main file before the save");
        GameInfoStateData data = SaveTest::Game(c.Data.Guid, c.Data.DateSaved, c.Data.IsNew);
        data.SystemInfo.TotalPlayTime += 1; // progress: the data never equals the backup's record

        LocalFileStorage storage(folder.Path());
        storage.Save(data);

        if (c.Branch == SaveBranch::StoreData) {
            EXPECT_EQ(Decoded(folder / Main), data) << "the data must be in the main file";
            // Comparing raw text is stricter than comparing records: it demands the same bytes in
            // both files.
            EXPECT_EQ(ReadRaw(folder / Backup), ReadRaw(folder / Main)) << "both files must hold the same text";
        } else {
            // SaveTest::Game is called without the new flag, which fits because the backup is a
            // real game in both restore rows. A row that restored a new record would need the flag
            // passed here.
            EXPECT_EQ(Decoded(folder / Main), SaveTest::Game(c.BackupFile.Guid, c.BackupFile.DateSaved))
                << "the backup's game must go back into the main file";
            // Dereferencing is valid because restoring needs a backup, so Place returned a text in
            // these rows.
            EXPECT_EQ(ReadRaw(folder / Backup), *backupText) << "the backup must stay as it was";
        }
    }
}

TEST_F(LocalFileStorageTest, FirstLaunchWritesTheNewGameToTheBackupAndTheFirstSaveWritesMain) {
    LocalFileStorage storage(_folder.Path());
    GameInfoStateData game = storage.Load();
    storage.WaitForPendingWrites();
    ASSERT_TRUE(game.SystemInfo.IsNew);
    // The new game goes to the backup only, so a player who quits before the first save leaves no
    // main file behind.
    EXPECT_FALSE(fs::exists(_folder / Main)) << "the main file waits for the first save";
    EXPECT_EQ(Decoded(_folder / Backup), game);

    // What the running game hands over: the same game, no longer new, stamped now.
    _clock.Advance(15.0);
    // The record carries the new flag twice, at the top and in SystemInfo, and the test clears
    // both to turn it into a real game.
    game.IsNew = false;
    game.SystemInfo.IsNew = false;
    // The clock now reads 12:00:15, 15 seconds after the date in the backup, so the save is not
    // taken for an older one.
    game.SystemInfo.DateSaved = _clock.UtcNow().ToFileTime();
    storage.Save(game);
    EXPECT_EQ(Decoded(_folder / Main), game);
    EXPECT_EQ(Decoded(_folder / Backup), game);
    // GoogleTest evaluates the streamed message only when the check fails. The list is then not
    // empty, so front() has an element to return.
    EXPECT_TRUE(_log.Warnings().empty()) << "nothing went wrong: " << _log.Warnings().front();
}

TEST_F(LocalFileStorageTest, WithTheMainFileDeletedTheBackupsGameIsLoadedAndTheFirstSaveWritesBoth) {
    const GameInfoStateData saved = SaveTest::Game("a", T1);
    WriteRaw(_folder / Backup, SaveFileCodec::Encode(saved));
    LocalFileStorage storage(_folder.Path());
    GameInfoStateData game = storage.Load();
    EXPECT_EQ(game, saved);

    // Noon on 1 January 2026 is later than T1 in the backup, so the save is stored and not
    // answered by restoring the backup.
    game.SystemInfo.DateSaved = _clock.UtcNow().ToFileTime();
    storage.Save(game);
    EXPECT_EQ(Decoded(_folder / Main), game);
    EXPECT_EQ(Decoded(_folder / Backup), game);
}

TEST_F(LocalFileStorageTest, WhileTheClockLiesBehindTheBackupSavesPutTheBackupBackAndStoreNothing) {
    // One hour ahead is under the one-day limit tested further down, so this backup counts as a
    // real later save and not as one with an impossible date.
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
    // The data says 12:00 and the backup 13:00 for the same GUID, so the save puts the backup into
    // main. The extra 60 of play time lives on only in the caller's record.
    storage.Save(game);
    EXPECT_EQ(Decoded(_folder / Main), saved) << "the main file must hold the backup's game, not the progress";
    EXPECT_EQ(ReadRaw(_folder / Backup), backupText);

    // The clock moves from 12:00 to 14:00, past the backup's 13:00, so the same call now stores
    // the data.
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

    // The copy's name is the file's own name, the marker and the UTC time of the fake clock, which
    // has not moved since the start of the test.
    const std::string aside = Backup + ".unreadable-20260101T120000Z";
    ASSERT_EQ(AsideCopies(_folder.Path()), std::vector<std::string>{aside});
    EXPECT_EQ(ReadRaw(_folder / aside), GarbageText) << "the copy must be the damaged file byte for byte";
    EXPECT_EQ(Decoded(_folder / Backup), saved) << "the backup was refreshed after the copy";
    // ASSERT stops the test here if the count is wrong, so the index 0 below is never out of
    // range.
    ASSERT_EQ(_log.Warnings().size(), 1u);
    EXPECT_NE(_log.Warnings()[0].find((_folder / Backup).string()), std::string::npos)
        << "the warning must name the file: " << _log.Warnings()[0];
    EXPECT_NE(_log.Warnings()[0].find(aside), std::string::npos) << "and its copy: " << _log.Warnings()[0];

    // The main file damaged too: it gets a copy of its own.
    WriteRaw(_folder / Main, "damaged too");
    storage.Load();
    storage.WaitForPendingWrites();
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(AsideCopies(_folder.Path()), (std::vector<std::string>{Main + ".unreadable-20260101T120000Z", aside}));

    // The backup damaged again within the same second: the new copy gets a counter.
    WriteRaw(_folder / Backup, "damaged while the game runs");
    game.SystemInfo.DateSaved = _clock.UtcNow().ToFileTime();
    // The name with this second is already taken by the first copy, so the new one must end in
    // "-1" and leave the first as it was.
    storage.Save(game);
    EXPECT_EQ(ReadRaw(_folder / (aside + "-1")), "damaged while the game runs")
        << "a save keeps a damaged backup aside before overwriting it";
    EXPECT_EQ(ReadRaw(_folder / aside), GarbageText) << "earlier copies are never overwritten";
    EXPECT_EQ(Decoded(_folder / Backup), game);
}

// An empty file is treated like one that does not exist: no copy, no warning. The line break after
// main's text must not make it unreadable either.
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
    // The child folder makes the directory at main's path non-empty. It stays there through the
    // load, which is why the save at the end of the test fails.
    fs::create_directories(_folder / Main / "in-the-way"); // reading a folder fails
    WriteRaw(_folder / Backup, SaveFileCodec::Encode(saved));

    LocalFileStorage storage(_folder.Path());
    const LoadResult result = storage.LoadDetailed();
    EXPECT_EQ(result.Main.Status, SaveFileStatus::ReadFailed);
    EXPECT_EQ(result.Decision.Branch, LoadBranch::MainIsNew);
    EXPECT_EQ(result.Data(), saved);
    ASSERT_EQ(_log.Warnings().size(), 1u);
    EXPECT_NE(_log.Warnings()[0].find((_folder / Main).string()), std::string::npos) << _log.Warnings()[0];
    // A load carries on with the other file, but a save that can't write must throw, or the caller
    // would believe the progress was stored.
    EXPECT_THROW(storage.Save(saved), fs::filesystem_error) << "a failing write is not hidden";
}

TEST_F(LocalFileStorageTest, AFailedBackupRefreshIsLoggedAndDoesNotStopTheLoad) {
    const GameInfoStateData saved = SaveTest::Game("a", T1);
    WriteRaw(_folder / Main, SaveFileCodec::Encode(saved));
    fs::create_directories(_folder / Backup / "in-the-way"); // a folder cannot be replaced by a file

    LocalFileStorage storage(_folder.Path());
    EXPECT_EQ(storage.Load(), saved);
    // The second warning comes from the background refresh, so the log can be counted only after
    // this wait.
    storage.WaitForPendingWrites();
    const std::vector<std::string> warnings = _log.Warnings();
    ASSERT_EQ(warnings.size(), 2u) << "one for the unreadable backup, one for the failed refresh";
    // The order matters: the unreadable backup is reported while loading, and the failed refresh
    // after it.
    EXPECT_NE(warnings[1].find("could not be refreshed"), std::string::npos) << warnings[1];

    // Every save reads the backup again; while it stays a folder that is not said again.
    for (int retry = 0; retry < 3; ++retry) {
        EXPECT_THROW(storage.Save(saved), fs::filesystem_error);
    }
    EXPECT_EQ(_log.Warnings().size(), 2u) << "a file that stays unusable for the same reason is logged once";
    // With the folder gone this save succeeds and writes a readable backup. That ends the silence
    // about the earlier failure, so the folder put back below raises the count from 2 to 3.
    fs::remove_all(_folder / Backup);
    storage.Save(saved);
    fs::remove(_folder / Backup);
    fs::create_directories(_folder / Backup / "in-the-way");
    EXPECT_THROW(storage.Save(saved), fs::filesystem_error);
    EXPECT_EQ(_log.Warnings().size(), 3u) << "breaking again after it was readable is news";
}

TEST_F(LocalFileStorageTest, TheAsynchronousVariantsChooseAsLoadDoesAndSaveWritesOnlyMain) {
    const GameInfoStateData older = SaveTest::Game("a", T1);
    const GameInfoStateData newer = SaveTest::Game("a", T2);
    WriteRaw(_folder / Main, SaveFileCodec::Encode(older));
    WriteRaw(_folder / Backup, SaveFileCodec::Encode(newer));

    LocalFileStorage storage(_folder.Path());
    std::future<GameInfoStateData> loading = storage.LoadAsync();
    // get() blocks until the load is done and would rethrow an exception from it, so no separate
    // wait is needed.
    EXPECT_EQ(loading.get(), newer) << "the backup saved later wins, as with Load";

    GameInfoStateData game = newer;
    game.SystemInfo.DateSaved = FileTime(2025, 12, 3);
    // Waiting on the returned future makes sure the main file is written before it is read below.
    storage.SaveAsync(game).get();
    EXPECT_EQ(Decoded(_folder / Main), game);
    EXPECT_EQ(Decoded(_folder / Backup), newer) << "the asynchronous save writes the main file only";
}

// The JSON text of a record with the text between `from` (included) and `to` (excluded) cut out.
std::string JsonWithout(const GameInfoStateData& data, const std::string& from, const std::string& to) {
    std::string json = SaveLoadDataConvertor::ToJson(data);
    const std::size_t start = json.find(from);
    // The search starts at `start`, so an earlier occurrence of `to` is ignored. Cutting from
    // "Guid" up to "UserName" also removes the comma between them, and cutting from ,"World" up to
    // ,"OfflineEarnings" keeps one comma, so the rest is still valid JSON.
    const std::size_t end = json.find(to, start);
    EXPECT_TRUE(start != std::string::npos && end != std::string::npos) << from << " .. " << to << " in " << json;
    return json.erase(start, end - start);
}

TEST_F(LocalFileStorageTest, ARecordWithoutItsGameIsKeptAsideAndNeverOverwritesTheGameInTheOtherFile) {
    const GameInfoStateData game = SaveTest::Game("a", T1); // money 1.5e20, 987654 s of play
    const GameInfoStateData newer = SaveTest::Game("a", T2);
    struct Case {
        const char* Name;
        std::string Json;
        const char* Part; // what the warning must name
    };
    // Each text decrypts and parses but lacks something a game needs. Several are built from the
    // T2 record, which would beat the T1 game by date if the gap were not noticed.
    const Case cases[] = {
        {"an empty object", "{}", "SystemInfo"},
        {"nothing but the new flag", R"({"IsNew":true})", "SystemInfo"},
        {"no SystemInfo", JsonWithout(newer, "\"SystemInfo\"", "\"Settings\""), "SystemInfo"},
        {"no GUID", JsonWithout(newer, "\"Guid\"", "\"UserName\""), "SystemInfo.Guid"},
        {"an empty GUID", SaveLoadDataConvertor::ToJson(SaveTest::Game("", T2)), "SystemInfo.Guid"},
        {"no save date", JsonWithout(newer, "\"DateSaved\"", "\"TotalPlayTime\""), "SystemInfo.DateSaved"},
        {"the same game, newer, without World", JsonWithout(newer, ",\"World\"", ",\"OfflineEarnings\""), "World"},
    };
    // Every record is tried on both sides, since load must reject it as main and as backup, and
    // the good game always sits in the other file.
    for (const bool inMain : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (inMain ? " in the main file" : " in the backup"));
            // A capture for each row, so that the first warning read below belongs to this row and
            // not to an earlier one.
            Engine::LogCapture log;
            TemporaryFolder folder;
            // Encrypted directly, because SaveFileCodec::Encode takes a whole record and could not
            // produce a text with parts left out.
            const std::string bad = AesEncryption::Encrypt(c.Json);
            WriteRaw(folder / Main, inMain ? bad : SaveFileCodec::Encode(game));
            WriteRaw(folder / Backup, inMain ? SaveFileCodec::Encode(game) : bad);

            LocalFileStorage storage(folder.Path());
            const LoadResult result = storage.LoadDetailed();
            storage.WaitForPendingWrites();
            EXPECT_EQ(ToString((inMain ? result.Main : result.Backup).Status), ToString(SaveFileStatus::Incomplete));
            EXPECT_EQ(result.Data(), game) << "the game in the other file must load";
            const std::vector<std::string> aside = AsideCopies(folder.Path());
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadRaw(folder / aside[0]), bad) << "the record must be kept as it was";
            ASSERT_FALSE(log.Warnings().empty());
            // Appending " is missing" pins the exact part: "SystemInfo is missing" does not match
            // a warning that says "SystemInfo.Guid is missing".
            EXPECT_NE(log.Warnings()[0].find(std::string(c.Part) + " is missing"), std::string::npos)
                << log.Warnings()[0];

            // The first save stores the game played, with its money, in both files.
            GameInfoStateData played = result.Data();
            played.SystemInfo.TotalPlayTime += 10;
            played.SystemInfo.DateSaved = _clock.UtcNow().ToFileTimeUtc();
            storage.Save(played);
            EXPECT_EQ(Decoded(folder / Main), played);
            EXPECT_EQ(Decoded(folder / Backup), played);
            // Checks the amount on its own, so a World replaced by default values would show up as
            // lost money.
            EXPECT_EQ(Decoded(folder / Backup).World.Currency.Money.ToDouble(), 1.5e20);
            EXPECT_EQ(ReadRaw(folder / aside[0]), bad) << "and stay as it was after the save";
        }
    }
}

TEST_F(LocalFileStorageTest, ASaveOfTheGameInMainIsStoredOverAnotherGamesBackupDatedAhead) {
    // Main holds the player's game; the backup holds another game from a device whose clock ran
    // an hour ahead. The load goes on with main, and its saves must keep it.
    const GameInfoStateData mine = SaveTest::Game("mine", FileTime(2026, 1, 1, 11));
    // Being one hour ahead keeps this backup under the one-day limit, so it is accepted as
    // readable and the load really reaches the DifferentGames branch.
    const GameInfoStateData other = SaveTest::Game("other", FileTime(2026, 1, 1, 13));
    WriteRaw(_folder / Main, SaveFileCodec::Encode(mine));
    WriteRaw(_folder / Backup, SaveFileCodec::Encode(other));
    LocalFileStorage storage(_folder.Path());
    const LoadResult result = storage.LoadDetailed();
    ASSERT_EQ(result.Decision.Branch, LoadBranch::DifferentGames);

    GameInfoStateData played = result.Data();
    played.SystemInfo.TotalPlayTime += 15;
    played.SystemInfo.DateSaved = _clock.UtcNow().ToFileTimeUtc();
    // The data is dated 12:00 and the backup 13:00. For one GUID that would restore the backup,
    // but these GUIDs differ, so the data is stored in both files.
    storage.Save(played);
    EXPECT_EQ(Decoded(_folder / Main), played) << "the player's game was replaced by the other game";
    EXPECT_EQ(Decoded(_folder / Backup), played);
}

TEST_F(LocalFileStorageTest, ASaveDatedMoreThanADayAheadOfTheClockIsKeptAsideAndTheLiveGameIsStored) {
    const std::int64_t now = _clock.UtcNow().ToFileTimeUtc();
    // File times count units of 100 nanoseconds, so an hour is 3600 seconds times 10,000,000.
    const std::int64_t hour = 36'000'000'000;
    struct Case {
        const char* Name;
        std::int64_t BackupDate;
        bool KeptAside; // otherwise the clock-set-back rule holds: the backup goes back into main
    };
    // The limit is inclusive: exactly 24 hours ahead is still accepted, and a single unit of 100
    // nanoseconds more is refused. The largest value checks that the comparison does not overflow
    // at the end of the range.
    const Case cases[] = {
        {"23 hours ahead: a clock set back", now + 23 * hour, false},
        {"a day ahead", now + 24 * hour, false},
        {"a day and a moment ahead", now + 24 * hour + 1, true},
        {"a year ahead", now + 365 * 24 * hour, true},
        {"the largest date", std::numeric_limits<std::int64_t>::max(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TemporaryFolder folder;
        const std::string backupText = SaveFileCodec::Encode(SaveTest::Game("a", c.BackupDate));
        WriteRaw(folder / Backup, backupText);
        GameInfoStateData live = SaveTest::Game("a", now);

        LocalFileStorage storage(folder.Path());
        // Data and backup share a GUID and the backup is always later, so only the distance from
        // the clock decides between restoring it and setting it aside.
        storage.Save(live);
        if (c.KeptAside) {
            EXPECT_EQ(Decoded(folder / Main), live) << "the live game must be stored";
            EXPECT_EQ(Decoded(folder / Backup), live);
            const std::vector<std::string> aside = AsideCopies(folder.Path());
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadRaw(folder / aside[0]), backupText);
        } else {
            EXPECT_EQ(Decoded(folder / Main).SystemInfo.DateSaved, c.BackupDate);
            EXPECT_EQ(ReadRaw(folder / Backup), backupText);
            EXPECT_TRUE(AsideCopies(folder.Path()).empty());
        }
    }

    // At load, a main file dated far ahead does not win over the backup of the same game.
    WriteRaw(_folder / Main, SaveFileCodec::Encode(SaveTest::Game("a", now + 48 * hour)));
    WriteRaw(_folder / Backup, SaveFileCodec::Encode(SaveTest::Game("a", T1)));
    LocalFileStorage storage(_folder.Path());
    const LoadResult result = storage.LoadDetailed();
    EXPECT_EQ(ToString(result.Main.Status), ToString(SaveFileStatus::DatedAhead));
    EXPECT_EQ(result.Data(), SaveTest::Game("a", T1));
    EXPECT_EQ(AsideCopies(_folder.Path()).size(), 1u);
}

TEST_F(LocalFileStorageTest, AFileThatCannotBeReadIsRenamedAsideBeforeAnyWriteReplacesIt) {
    const GameInfoStateData game = SaveTest::Game("a", T1);
    const std::string newerText = SaveFileCodec::Encode(SaveTest::Game("a", T2));
    struct Case {
        const char* Name;
        // A std::function, so that lambdas which capture newerText and lambdas without captures
        // fit in one table.
        std::function<void(const fs::path&)> Make;
        bool SameBytesAfter; // a regular file: its bytes must survive
    };
    // The pipe and the device also guard against a hang: opening a pipe to read normally blocks
    // until a writer appears, and /dev/zero never reaches an end. A storage that read them like
    // ordinary files would not return.
    const Case cases[] = {
        {"a newer save without read permission",
         [&](const fs::path& at) {
             WriteRaw(at, newerText);
             // Without permissions the file can't be opened, but renaming it needs rights on the
             // folder only, so it can still be moved aside.
             fs::permissions(at, fs::perms::none);
         },
         true},
        {"a file too large to be a save",
         [&](const fs::path& at) {
             WriteRaw(at, newerText);
             // One byte over the limit. Growing a file this way fills the added part with zeros.
             fs::resize_file(at, Zelt::Saving::FileSaveLoad::MaxFileSize + 1);
         },
         false},
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, false},
        {"a link to an endless device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, false},
    };
    for (const bool inMain : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (inMain ? " at the main file" : " at the backup"));
            // Root reads whatever the permission bits say; the other rows take the same way.
            if (c.SameBytesAfter && ::geteuid() == 0) {
                continue;
            }
            TemporaryFolder folder;
            const fs::path at = folder / (inMain ? Main : Backup);
            WriteRaw(folder / (inMain ? Backup : Main), SaveFileCodec::Encode(game));
            c.Make(at);
            // symlink_status looks at the link itself, where status would follow it to the device.
            // The type is taken before the storage touches the file, to compare with the moved
            // one.
            const fs::file_type type = fs::symlink_status(at).type();

            LocalFileStorage storage(folder.Path());
            const LoadResult result = storage.LoadDetailed();
            storage.WaitForPendingWrites();
            EXPECT_EQ(ToString((inMain ? result.Main : result.Backup).Status), ToString(SaveFileStatus::ReadFailed));
            EXPECT_EQ(result.Data(), game);
            const std::string aside = (inMain ? Main : Backup) + ".unreadable-20260101T120000Z";
            // An equal type shows that the pipe is still a pipe and the link still a link, which a
            // copy of the contents would not give.
            EXPECT_EQ(fs::symlink_status(folder / aside).type(), type) << "the file must be moved aside as it is";

            GameInfoStateData played = game;
            played.SystemInfo.DateSaved = _clock.UtcNow().ToFileTimeUtc();
            storage.Save(played);
            EXPECT_EQ(Decoded(folder / Main), played);
            EXPECT_EQ(Decoded(folder / Backup), played);
            if (c.SameBytesAfter) {
                // The moved file kept its empty permissions, so reading must be allowed again
                // before its bytes can be compared.
                fs::permissions(folder / aside, fs::perms::owner_read);
                EXPECT_EQ(ReadRaw(folder / aside), newerText) << "the unreadable save was lost";
            }
        }
    }
}

TEST_F(LocalFileStorageTest, ADecodingThatThrowsKeepsTheFileAsideAndSaysWhatFailed) {
    // Stands in for the storage's decoder: it throws for a text that begins with "boom" and passes
    // everything else on, so the backup decodes as usual.
    const auto decode = [](std::optional<std::string_view> text, std::int64_t now) -> DecodedSaveFile {
        // The optional is tested first because it may hold no text, and reading through an empty
        // one is undefined.
        if (text && text->starts_with("boom")) {
            throw std::runtime_error("the decoder ran out of memory");
        }
        return SaveFileCodec::Decode(text, now);
    };
    const GameInfoStateData game = SaveTest::Game("a", T1);
    WriteRaw(_folder / Main, "boom: a file that makes decoding throw");
    WriteRaw(_folder / Backup, SaveFileCodec::Encode(game));

    LocalFileStorage storage(_folder.Path(), decode);
    const LoadResult result = storage.LoadDetailed();
    // An exception from the decoder must become a status of this one file, so that the load can go
    // on with the backup.
    EXPECT_EQ(ToString(result.Main.Status), ToString(SaveFileStatus::DecodeFailed));
    EXPECT_EQ(result.Data(), game);
    const std::vector<std::string> aside = AsideCopies(_folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadRaw(_folder / aside[0]), "boom: a file that makes decoding throw");
    ASSERT_EQ(_log.Warnings().size(), 1u);
    const std::string warning = _log.Warnings()[0];
    // rfind with position 0 can match only at the very start, so this checks the prefix.
    EXPECT_EQ(warning.rfind("this? ", 0), 0u) << warning;
    EXPECT_NE(warning.find("the decoder ran out of memory"), std::string::npos) << "what failed: " << warning;
    EXPECT_NE(warning.find(aside[0]), std::string::npos) << "where it is kept: " << warning;
}

TEST_F(LocalFileStorageTest, TemporaryFilesOfEndedRunsAreRemovedAtStartAndNothingElse) {
    const std::string dead = "2147483646"; // above any process id the system hands out
    const std::string self = std::to_string(::getpid());
    struct Case {
        std::string Name;
        bool Removed;
    };
    // A name is removed only if it has a leading dot, a known save file name (also that of a kept
    // copy), the id of a process that has ended, a counter and ".tmp" at the very end. The other
    // rows each break one of these rules. In the last one 99999999999 sits where the process id
    // belongs and is too large for a 32-bit id.
    const Case cases[] = {
        {"." + Main + "." + dead + ".0.tmp", true},
        {"." + Backup + "." + dead + ".17.tmp", true},
        {"." + Main + ".unreadable-20251201T000000Z-2." + dead + ".3.tmp", true},
        {"." + Main + "." + self + ".0.tmp", false}, // this process may be writing it
        {"." + Main + ".1.0.tmp", false},            // process 1 runs: it may be writing it
        {"." + Main + "." + dead + ".tmp", false},
        {"." + Main + ".x.0.tmp", false},
        {"." + Main + "." + dead + ".0.tmp.keep", false},
        {Main + "." + dead + ".0.tmp", false},
        {".other.zelt." + dead + ".0.tmp", false},
        {"." + Main + "x." + dead + ".0.tmp", false},
        {"." + Main + ".99999999999." + dead + ".tmp", false},
    };
    for (const Case& c : cases) {
        WriteRaw(_folder / c.Name, "partial");
    }
    // The name fits the pattern in full, so only its being a folder keeps it.
    const std::string folderLike = "." + Backup + "." + dead + ".1.tmp";
    fs::create_directory(_folder / folderLike);

    // The files have to be in place before this line: the removal happens in the constructor, and
    // the test calls neither load nor save.
    LocalFileStorage storage(_folder.Path());
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(_folder / c.Name), !c.Removed) << c.Name;
    }
    EXPECT_TRUE(fs::is_directory(_folder / folderLike)) << "only files are removed";
    // Three files are removed but one warning is expected, so the removals are reported together.
    ASSERT_EQ(_log.Warnings().size(), 1u);
    EXPECT_NE(_log.Warnings()[0].find(cases[0].Name), std::string::npos) << _log.Warnings()[0];
}

} // namespace
