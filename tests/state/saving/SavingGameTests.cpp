// The save scheduler, its cloud interval and the triggers that ask it for saves, driven frame by
// frame in a headless run of the real game state.
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "monetisation/Purchases.h"
#include "state/saving/CloudSavingGame.h"
#include "state/saving/SavingAfterChangeCurrency.h"
#include "state/saving/SavingAfterChangeMoney.h"
#include "support/state/GameTestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Core;
using GameTest::GameRun;

// Gives each test a loaded game with one scheduler in it. Tests ask for saves, step frames and
// then read the list of saves made.
class SavingGameTest : public GameTest::GameTestBase {
protected:
    void SetUp() override {
        GameTestBase::SetUp();
        _run = StartLoaded();
        _scheduler = &_run->AddScheduler();
    }
    void TearDown() override {
        // The run goes before the base class cleans up what the run was started on. From here on
        // the scheduler pointer is dangling, since it points to a component inside the run.
        _run.reset();
        GameTestBase::TearDown();
    }

    // One entry for each save made, in order; the value is the cloud flag the save carried.
    std::vector<bool>& Saves() { return _run->Saves; }

    std::unique_ptr<GameRun> _run;
    SavingGame* _scheduler = nullptr;
};

TEST_F(SavingGameTest, RequestsAreSavedOnceInTheNextLateFrame) {
    EXPECT_EQ(SavingGame::Instance(), _scheduler) << "the first scheduler to run is the instance";
    struct Case {
        const char* Name;
        std::vector<bool> Requests; // cloud flags, all asked for within one frame
        bool ExpectedCloud;
    };
    const Case cases[] = {
        {"one plain request", {false}, false},
        {"a cloud request", {true}, true},
        {"a cloud request then a plain one", {true, false}, true},
        {"a plain request then a cloud one", {false, true}, true},
        {"three plain requests", {false, false, false}, false},
    };
    // The cases share one scheduler, so each relies on the one before having left no request
    // behind. The flag checks below make sure of that.
    for (const Case& c : cases) {
        Saves().clear();
        for (const bool cloud : c.Requests) {
            // Asking only sets flags. The cloud flag is joined on with "or", so true followed by
            // false stays true.
            _scheduler->Save(cloud);
        }
        EXPECT_TRUE(Saves().empty()) << c.Name << ": a request must wait for the late frame";
        _run->Driver().Step();
        ASSERT_EQ(Saves().size(), 1u) << c.Name << ": requests of one frame make one save";
        EXPECT_EQ(Saves()[0], c.ExpectedCloud) << c.Name << ": the cloud flag survives a later plain request";
        EXPECT_FALSE(_scheduler->IsSavingRequired()) << c.Name;
        EXPECT_FALSE(_scheduler->IsCloudSavingRequired()) << c.Name;
        // An extra frame with no request shows that the flags were really cleared and that the
        // save isn't repeated.
        _run->Driver().Step();
        EXPECT_EQ(Saves().size(), 1u) << c.Name << ": nothing is saved without a new request";
    }
}

TEST_F(SavingGameTest, SavesWithTheCloudFlagEveryFifteenSeconds) {
    // Half-second frames add up exactly in single precision.
    _run->Driver().StepFrames(29, 0.5); // 15 s including the first frame: not yet past the interval
    EXPECT_TRUE(Saves().empty()) << "no save before the interval has passed";
    // This frame brings the time to 15.5 s. The interval has to be exceeded, as reaching exactly
    // 15 s saved nothing.
    _run->Driver().Step(0.5);
    ASSERT_EQ(Saves().size(), 1u) << "one forced save once 15 s have passed";
    EXPECT_TRUE(Saves()[0]) << "the forced save carries the cloud flag";
    // 30 x 0.5 = 15 s exactly since the last save, so again nothing yet; the single frame after it
    // passes the limit.
    _run->Driver().StepFrames(30, 0.5);
    EXPECT_EQ(Saves().size(), 1u) << "the interval starts again after a cloud save";
    _run->Driver().Step(0.5);
    EXPECT_EQ(Saves().size(), 2u);
}

// Either way one save results: 0 at the pause and 1 in the next frame with a request pending, or 1
// at the pause and 0 afterwards without one.
TEST_F(SavingGameTest, PauseSavesAtOnceUnlessASaveIsPending) {
    struct Case {
        const char* Name;
        bool Pending;
        std::size_t SavesAtPause;
    };
    const Case cases[] = {{"with a save pending", true, 0u}, {"without a pending save", false, 1u}};
    for (const Case& c : cases) {
        Saves().clear();
        if (c.Pending) {
            // The request is left waiting on purpose: no frame is stepped between it and the
            // pause.
            _scheduler->Save(true);
        }
        _run->Driver().Pause(true);
        ASSERT_EQ(Saves().size(), c.SavesAtPause) << c.Name;
        if (c.SavesAtPause == 1u) {
            EXPECT_FALSE(Saves()[0]) << c.Name << ": the pause save has no cloud flag";
        }
        _run->Driver().Pause(false);
        EXPECT_EQ(Saves().size(), c.SavesAtPause) << c.Name << ": resuming saves nothing";
        _run->Driver().Step();
        EXPECT_EQ(Saves().size(), c.SavesAtPause + (c.Pending ? 1u : 0u))
            << c.Name << ": the pending save is made in the next late frame";
    }
}

TEST_F(SavingGameTest, QuittingSavesTheGame) {
    // No frame is stepped after this, so the save has to happen inside the call itself.
    Engine::Application::Quit();
    ASSERT_EQ(Saves().size(), 1u) << "quitting must save at once";
    EXPECT_FALSE(Saves()[0]);
}

TEST_F(SavingGameTest, RecordOfAnotherGameIsSkipped) {
    // Without this frame the scheduler could take the changed GUID below for that of the loaded
    // game, and nothing would be skipped.
    _run->Driver().Step(); // the scheduler has seen the loaded game
    _run->Info().SystemInfo().Guid = "00000000-0000-0000-0000-000000000000";
    _scheduler->Save(true);
    _run->Driver().Step();
    EXPECT_TRUE(Saves().empty()) << "a record whose GUID is not the loaded game's must not be written";
    // Unlike a failed write, a skipped one isn't tried again: the record would not match in the
    // next frame either.
    EXPECT_FALSE(_scheduler->IsSavingRequired()) << "the skipped request is dropped";
}

TEST_F(SavingGameTest, FailingWriteKeepsTheRequestUntilWritingWorksAgain) {
    // A file where the data folder should be makes every write fail.
    fs::remove_all(_folder.Path());
    SaveTest::WriteRaw(_folder.Path(), "not a folder");
    // Started before the failing frame, so that the error is captured.
    Engine::LogCapture log;
    _scheduler->Save(true);
    _run->Driver().Step();
    EXPECT_TRUE(Saves().empty());
    EXPECT_FALSE(log.Errors().empty()) << "the failing write must reach the log";
    EXPECT_TRUE(_scheduler->IsFailing());
    EXPECT_FALSE(_scheduler->FailureReason().empty()) << "the reason is kept for the quit message";
    EXPECT_TRUE(_scheduler->IsSavingRequired()) << "a failed save stays requested";
    EXPECT_TRUE(_scheduler->IsCloudSavingRequired()) << "and keeps its cloud flag";

    // The file in the folder's place has to go before a folder of the same name can be made.
    fs::remove(_folder.Path());
    fs::create_directory(_folder.Path());
    // Half a second after the failure the folder is fine again, but the scheduler is still
    // waiting. The next step makes it 0.5 + 0.6 = 1.1 s, past the one second wait.
    _run->Driver().Step(0.5);
    EXPECT_TRUE(Saves().empty()) << "the write is tried again only a second after it failed";
    _run->Driver().Step(0.6);
    ASSERT_EQ(Saves().size(), 1u) << "the save is made once the second is over";
    EXPECT_TRUE(Saves()[0]);
    EXPECT_TRUE(fs::exists(_folder / std::string(LocalFileStorage::FileName())));
    EXPECT_FALSE(_scheduler->IsFailing());
    EXPECT_TRUE(_scheduler->FailureReason().empty());
}

TEST_F(SavingGameTest, CloudIntervalAsksForACloudSaveEveryTenSeconds) {
    // The whole test lasts about 26 s, longer than the scheduler's normal 15 s, so its forced save
    // would otherwise be counted as a request from the cloud interval.
    _scheduler->SetInterval(1000.0f); // keep the scheduler's own forced save out of the way
    CloudSavingGame& cloud = _run->Scene().CreateNode("Cloud").AddComponent<CloudSavingGame>();
    _run->Driver().StepFrames(20, 0.5); // 10 s: not past the interval
    EXPECT_TRUE(Saves().empty());
    _run->Driver().Step(0.5);
    _run->Driver().Step(0.5); // the request is saved in the late frame after it was made
    ASSERT_EQ(Saves().size(), 1u) << "one cloud request after 10 s";
    EXPECT_TRUE(Saves()[0]);

    // Any cloud save restarts the interval.
    _run->Driver().StepFrames(10, 0.5);
    // Asked for directly, about halfway through the interval, to show that the interval listens to
    // saves it didn't ask for itself.
    _scheduler->Save(true);
    _run->Driver().Step(0.5);
    // Restarted in the scheduler's late frame, then this frame's time added by the interval's own.
    EXPECT_EQ(cloud.CurrentInterval(), 0.5f) << "Saved(true) restarts the interval";
    _run->Driver().StepFrames(20, 0.5);
    // The two are the interval's first request and the direct one above.
    EXPECT_EQ(Saves().size(), 2u) << "no cloud request within 10 s of the last cloud save";
}

TEST_F(SavingGameTest, MoneyChangesAskForAtMostFourSavesASecond) {
    _run->Scene().CreateNode("Money trigger").AddComponent<SavingAfterChangeMoney>();
    // Lets the trigger start, and any save that comes from starting it be made, before the list is
    // emptied and counting begins.
    _run->Driver().Step();
    Saves().clear();
    auto& money = _run->Info().World().Currency().Money();
    for (int frame = 0; frame < 60; ++frame) {
        // True for frames 0, 6, 12 and so on to 54, which makes ten changes, more than twice the
        // number of saves allowed.
        if (frame % 6 == 0) {
            money.Add(1.0); // ten changes in one second
        }
        _run->Driver().Step(1.0 / 60.0);
    }
    // The count is given as a range because the test doesn't fix where the limiting intervals fall
    // against the frames.
    EXPECT_LE(Saves().size(), 4u) << "money changes are saved at most four times a second";
    EXPECT_GE(Saves().size(), 3u) << "changes spread over a second must still be saved";
    const std::size_t withinTheSecond = Saves().size();
    _run->Driver().StepFrames(30);
    // The last change comes at frame 54, 0.9 s into the second. The limit may delay its save but
    // must not drop it, or the latest amount would stay unsaved.
    EXPECT_EQ(Saves().size(), withinTheSecond + 1) << "the last change is saved once the interval ends";
    _run->Driver().StepFrames(30);
    EXPECT_EQ(Saves().size(), withinTheSecond + 1) << "no save without a change";
}

TEST_F(SavingGameTest, GemAndCouponChangesAskForASave) {
    _run->Scene().CreateNode("Currency trigger").AddComponent<SavingAfterChangeCurrency>();
    _run->Driver().Step();
    Saves().clear();
    GameInfo& info = _run->Info();
    struct Case {
        const char* Name;
        // The changes hold a reference to the running game's state, so they act on the very values
        // the trigger watches.
        std::function<void()> Change;
    };
    const Case cases[] = {
        {"gems", [&] { info.World().Currency().Gems().Add(3); }},
        {"ad coupons", [&] { info.Purchases().DisabledAds().AdsCoupons().Add(1); }},
        {"money", [&] { info.World().Currency().Money().Add(5.0); }},
    };
    for (const Case& c : cases) {
        Saves().clear();
        c.Change();
        // A single frame is enough: unlike money, these changes aren't held back by an interval.
        _run->Driver().Step();
        // The expected count is chosen by the case's name, so renaming the money case would also
        // change what is expected of it.
        EXPECT_EQ(Saves().size(), std::string(c.Name) == "money" ? 0u : 1u)
            << c.Name << ": only gems and coupons are this trigger's business";
    }
}

// A SaveLoad whose writes fail while told to, and which notes when each write was tried (real
// time since the start of the run).
class ScriptedSaveLoad final : public SaveLoad {
public:
    // Notes the try before it can fail, so failed tries are counted as well. The exception takes
    // the place of a write error, and when not told to fail the call goes on to the real save.
    void Save(const GameInfoStateData& data, bool isCloudSavingRequired) override {
        Tries.push_back(Engine::Time::RealtimeSinceStartup());
        if (Failing) {
            // The quit test looks for this text in the scheduler's failure reason, so the two must
            // stay the same.
            throw std::runtime_error("the disk is full");
        }
        SaveLoad::Save(data, isCloudSavingRequired);
    }

    // May be changed between frames; it is read again at each try.
    bool Failing = false;
    std::vector<double> Tries;
};

// A run of the game state with the scripted SaveLoad and the scheduler past its first frame. No
// cloud interval, and the scheduler's own forced save is kept out of the way unless asked for.
struct ScriptedRun {
    // The default interval is far longer than any run here, so unless a test sets a shorter one,
    // saves come only from requests and from quitting.
    explicit ScriptedRun(Engine::DateTime start = Engine::DateTime::FromDate(2026, 3, 1, 12, 0, 0,
                                                                             Engine::DateTimeKind::Utc),
                         float interval = 100000.0f)
        : Driver(start) {
        Engine::Scene& scene = Driver.Scenes().CreateScene("Game");
        scene.CreateNode("Global update").AddComponent<Zelt::MonoCache::GlobalUpdate>();
        Engine::Node& state = scene.CreateNode("Game state");
        state.AddComponent<Zelt::Settings::GameSettings>();
        Info = &state.AddComponent<GameInfo>();
        Storage = &state.AddComponent<ScriptedSaveLoad>();
        // Captures this object's address, so a run must not be copied or moved once it is built.
        Storage->Saved().Add([this](bool cloud) { Saves.push_back(cloud); });
        // Loading comes before the scheduler is added, so that its first frame already finds a
        // loaded game and can take note of its GUID.
        Storage->LoadData();
        Scheduler = &scene.CreateNode("Saving").AddComponent<SavingGame>();
        // Set before the first step, so no frame runs with the normal interval.
        Scheduler->SetInterval(interval);
        Driver.Step();
    }

    // Owns the scene behind the three pointers below, which are valid only as long as it lives.
    Engine::HeadlessDriver Driver;
    GameInfo* Info = nullptr;
    ScriptedSaveLoad* Storage = nullptr;
    SavingGame* Scheduler = nullptr;
    std::vector<bool> Saves;
};

// Starts no run of its own. The tests build theirs, some of them several in a row on the same
// folder.
class SavingGameRunTest : public GameTest::GameTestBase {
protected:
    // Reads the main save back from disk, so tests see what was really written. Check the status
    // of the result before using its data.
    DecodedSaveFile MainFile() const {
        return SaveFileCodec::Decode(SaveTest::ReadRaw(_folder / std::string(LocalFileStorage::FileName())));
    }
};

TEST_F(SavingGameRunTest, FailingWritesAreTriedAgainAfterASecondThenTwiceAsLongUpToAMinute) {
    // The braces give an empty start date, not the default argument. Only elapsed time counts in
    // this test.
    ScriptedRun run({}, 15.0f);
    Engine::LogCapture log;
    run.Storage->Failing = true;
    run.Scheduler->Save(false);
    // Quarter-second frames for 400 s, a request in every one of them: neither the requests nor
    // the forced save every 15 s may add tries.
    for (int frame = 0; frame < 1600; ++frame) {
        // Even frames ask for a cloud save and odd ones for a plain one, so the last request
        // before writing works again, in frame 1599, is a plain one.
        run.Scheduler->Save(frame % 2 == 0);
        run.Driver.Step(0.25);
    }
    // A reference to the live list, so its size goes on growing in the later parts of the test.
    const std::vector<double>& tries = run.Storage->Tries;
    // The first six gaps add up to 63 s and five of 60 s make it 363 s. One more would end at 423
    // s, beyond the 400 s run, so there are 11 gaps and 12 tries.
    const double expectedGaps[] = {1, 2, 4, 8, 16, 32, 60, 60, 60, 60, 60};
    ASSERT_EQ(tries.size(), std::size(expectedGaps) + 1) << "tries in 400 s of failing writes";
    for (std::size_t i = 0; i < std::size(expectedGaps); ++i) {
        const double gap = tries[i + 1] - tries[i];
        // A try happens in the first late frame once its time has come.
        EXPECT_GE(gap, expectedGaps[i] - 1e-9) << "gap before try " << i + 2;
        // With frames of a quarter second, a try can come up to one frame late. The tiny extra on
        // both limits allows for rounding.
        EXPECT_LT(gap, expectedGaps[i] + 0.25 + 1e-9) << "gap before try " << i + 2;
    }
    EXPECT_EQ(log.Errors().size(), 1u) << "a failure is logged once, not at every try";
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_TRUE(run.Saves.empty());

    // Writing works again: the owed save is made at the next try, with the cloud flag asked for.
    run.Storage->Failing = false;
    const std::size_t triesBefore = tries.size();
    // 241 frames of 0.25 s are 60.25 s: the longest wait plus one frame. The loop stops at the
    // first save, so the counts below aren't raised by later ones.
    for (int frame = 0; frame < 241 && run.Saves.empty(); ++frame) {
        run.Driver.Step(0.25);
    }
    ASSERT_EQ(run.Saves.size(), 1u) << "the owed save is made at the next try, at most a minute later";
    // The last request was plain, so the flag can only come from an earlier one, kept through all
    // the failed tries.
    EXPECT_TRUE(run.Saves[0]) << "the requests' cloud flag travels with it";
    EXPECT_EQ(tries.size(), triesBefore + 1);
    EXPECT_FALSE(run.Scheduler->IsFailing());
    ASSERT_EQ(log.Warnings().size(), 1u) << "the recovery is logged once";
    EXPECT_NE(log.Warnings()[0].find("works again"), std::string::npos) << log.Warnings()[0];

    // A new failure starts again at one second.
    run.Storage->Failing = true;
    run.Scheduler->Save(false);
    run.Driver.Step(0.25);
    // Four frames of 0.25 s make exactly the one second after which the next try is due.
    run.Driver.StepFrames(4, 0.25);
    const std::size_t atNewFailure = tries.size();
    // The three are the try that worked, the new failure and its repeat a second later. Had the
    // long wait not been reset, the repeat would be missing.
    EXPECT_EQ(atNewFailure, triesBefore + 3) << "tried at once, then again after one second";
    EXPECT_EQ(log.Errors().size(), 2u) << "the new failure is logged";
}

TEST_F(SavingGameRunTest, QuittingWritesWhatWaitsAndTellsWhetherItWorked) {
    struct Case {
        const char* Name;
        // Brings the scheduler into the state in which the quit will find it. It runs after 15 s
        // of play and before the gems change.
        std::function<void(ScriptedRun&)> Before;
        bool FailAtQuit;
        SavingGame::QuitSave Expected;
        // The cloud flags of the saves expected at the quit; empty when the write fails.
        std::vector<bool> ExpectedSaves;
    };
    const Case cases[] = {
        {"nothing waiting", [](ScriptedRun&) {}, false, SavingGame::QuitSave::Saved, {false}},
        {"a plain save waiting",
         [](ScriptedRun& run) { run.Scheduler->Save(false); },
         false,
         SavingGame::QuitSave::Saved,
         {false}},
        {"a cloud save waiting",
         [](ScriptedRun& run) { run.Scheduler->Save(true); },
         false,
         SavingGame::QuitSave::Saved,
         {true}},
        {"a failed write waiting for its next try",
         [](ScriptedRun& run) {
             run.Storage->Failing = true;
             run.Scheduler->Save(false);
             // In this frame the write fails. Writing then works again, but the next try is still
             // a second away, so the quit has to write without waiting for it.
             run.Driver.Step(0.25);
             run.Storage->Failing = false;
         },
         false,
         SavingGame::QuitSave::Saved,
         {false}},
        {"a failing write",
         [](ScriptedRun& run) { run.Scheduler->Save(false); },
         true,
         SavingGame::QuitSave::Failed,
         {}},
        {"the backup holds a later save of this game",
         [this](ScriptedRun& run) {
             GameInfoStateData ahead = run.Info->GetStateData();
             // One hour ahead in file time: 3600 s x 10,000,000 steps of 100 nanoseconds. With the
             // GUID unchanged, the backup counts as a later save of the same game.
             ahead.SystemInfo.DateSaved = Engine::Clock::Current().UtcNow().ToFileTimeUtc() + 3600LL * 10000000LL;
             SaveTest::WriteRaw(_folder / std::string(LocalFileStorage::BackupFileName()),
                                SaveFileCodec::Encode(ahead));
         },
         false,
         SavingGame::QuitSave::BackupAhead,
         {false}},
    };
    for (const Case& c : cases) {
        // Only the main file is removed between cases. The case that writes a backup stands last,
        // so no later case can meet that backup.
        fs::remove(_folder / std::string(LocalFileStorage::FileName()));
        ScriptedRun run;
        // 60 x 0.25 = 15 s of play, the least total play time expected in the saved file below.
        run.Driver.StepFrames(60, 0.25);
        c.Before(run);
        // Changed after the request: the quit save must write the state as it is at the quit.
        run.Info->World().Currency().Gems().Add(7);
        const int gems = run.Info->World().Currency().Gems().Value();
        // Set after the preparation, so it decides whether the quit's own write fails, whatever
        // the case did before.
        run.Storage->Failing = c.FailAtQuit;
        Engine::LogCapture log;
        EXPECT_EQ(run.Scheduler->QuitResult(), SavingGame::QuitSave::NotQuit) << c.Name;
        Engine::Application::Quit();
        EXPECT_EQ(run.Scheduler->QuitResult(), c.Expected) << c.Name;
        // In the backup case a save is reported even though the main file ends up with the
        // backup's contents.
        EXPECT_EQ(run.Saves, c.ExpectedSaves) << c.Name;
        if (c.Expected == SavingGame::QuitSave::Saved) {
            const DecodedSaveFile main = MainFile();
            ASSERT_EQ(main.Status, SaveFileStatus::Decoded) << c.Name << ": " << main.Detail;
            EXPECT_EQ(main.Data.World.Currency.Gems, gems) << c.Name << ": the state at the quit is written";
            EXPECT_GE(main.Data.SystemInfo.TotalPlayTime, 15) << c.Name << ": with the run's play time";
        } else if (c.Expected == SavingGame::QuitSave::BackupAhead) {
            const DecodedSaveFile main = MainFile();
            ASSERT_EQ(main.Status, SaveFileStatus::Decoded) << c.Name << ": " << main.Detail;
            // The backup was copied from the state before the seven gems were added, so a
            // different number shows whose contents the main file holds.
            EXPECT_NE(main.Data.World.Currency.Gems, gems) << c.Name << ": the backup went back into the main file";
        } else {
            EXPECT_NE(run.Scheduler->FailureReason().find("the disk is full"), std::string::npos)
                << c.Name << ": " << run.Scheduler->FailureReason();
            // Exactly one error is expected, and the assertion also guards the access to the first
            // entry below.
            ASSERT_EQ(log.Errors().size(), 1u) << c.Name << ": the failed quit save is logged";
            EXPECT_NE(log.Errors()[0].find("quitting"), std::string::npos) << log.Errors()[0];
        }
    }
}

TEST_F(SavingGameRunTest, ARunFasterThanTheDeviceClockDoesNotDropTheNextRunsProgress) {
    // The game's clock runs 300 times faster than the device's, as in the headless loop.
    Engine::FakeClock device(Engine::DateTime::FromDate(2026, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc));
    // One session from start to quit. The game object ends with the call, so the next session has
    // to load what this one left on disk.
    const auto run = [&](double seconds) {
        ScriptedRun game(device.UtcNow());
        // Saves are dated by the device's clock instead of the faster one. By the game's clock the
        // first run would be dated 12:10:00, while the second, starting at 12:00:03, would end at
        // 12:01:43 and look older than the save it continues.
        game.Scheduler->SetDateClock(&device);
        game.Driver.RunFor(seconds, 0.5);
        // 600 s of play move the device's clock by 2 s. This comes before the quit, so the quit's
        // save carries the later time.
        device.Advance(seconds / 300.0);
        Engine::Application::Quit();
        EXPECT_EQ(game.Scheduler->QuitResult(), SavingGame::QuitSave::Saved);
    };
    run(600.0);
    const DecodedSaveFile first = MainFile();
    ASSERT_EQ(first.Status, SaveFileStatus::Decoded) << first.Detail;
    // The device's clock hasn't moved since the quit, so the dates can be compared exactly.
    EXPECT_EQ(first.Data.SystemInfo.DateSaved, device.UtcNow().ToFileTimeUtc()) << "dated by the device's clock";
    // Makes the second run start clearly later than the first save.
    device.Advance(1.0);
    run(100.0);
    const DecodedSaveFile second = MainFile();
    ASSERT_EQ(second.Status, SaveFileStatus::Decoded) << second.Detail;
    // The same GUID shows that the second run went on with the first one's game and didn't begin a
    // new one.
    EXPECT_EQ(second.Data.SystemInfo.Guid, first.Data.SystemInfo.Guid);
    // The second run lasts 100 s; one second is left as slack.
    EXPECT_GE(second.Data.SystemInfo.TotalPlayTime, first.Data.SystemInfo.TotalPlayTime + 99)
        << "the second run's play time must be stored on top of the first's";
}

} // namespace
