// The save scheduler, its cloud interval and the triggers that ask it for saves, driven frame by
// frame in a headless run of the real game state.
#include <gtest/gtest.h>

#include "../GameTestSupport.h"
#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "monetisation/Purchases.h"
#include "state/saving/CloudSavingGame.h"
#include "state/saving/SavingAfterChangeCurrency.h"
#include "state/saving/SavingAfterChangeMoney.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Core;
using GameTest::GameRun;

class SavingGameTest : public GameTest::GameTestBase {
protected:
    void SetUp() override {
        GameTestBase::SetUp();
        _run = StartLoaded();
        _scheduler = &_run->AddScheduler();
    }
    void TearDown() override {
        _run.reset();
        GameTestBase::TearDown();
    }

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
    for (const Case& c : cases) {
        Saves().clear();
        for (const bool cloud : c.Requests) {
            _scheduler->Save(cloud);
        }
        EXPECT_TRUE(Saves().empty()) << c.Name << ": a request must wait for the late frame";
        _run->Driver().Step();
        ASSERT_EQ(Saves().size(), 1u) << c.Name << ": requests of one frame make one save";
        EXPECT_EQ(Saves()[0], c.ExpectedCloud) << c.Name << ": the cloud flag survives a later plain request";
        EXPECT_FALSE(_scheduler->IsSavingRequired()) << c.Name;
        EXPECT_FALSE(_scheduler->IsCloudSavingRequired()) << c.Name;
        _run->Driver().Step();
        EXPECT_EQ(Saves().size(), 1u) << c.Name << ": nothing is saved without a new request";
    }
}

TEST_F(SavingGameTest, SavesWithTheCloudFlagEveryFifteenSeconds) {
    // Half-second frames add up exactly in single precision.
    _run->Driver().StepFrames(29, 0.5); // 15 s including the first frame: not yet past the interval
    EXPECT_TRUE(Saves().empty()) << "no save before the interval has passed";
    _run->Driver().Step(0.5);
    ASSERT_EQ(Saves().size(), 1u) << "one forced save once 15 s have passed";
    EXPECT_TRUE(Saves()[0]) << "the forced save carries the cloud flag";
    _run->Driver().StepFrames(30, 0.5);
    EXPECT_EQ(Saves().size(), 1u) << "the interval starts again after a cloud save";
    _run->Driver().Step(0.5);
    EXPECT_EQ(Saves().size(), 2u);
}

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
    Engine::Application::Quit();
    ASSERT_EQ(Saves().size(), 1u) << "quitting must save at once";
    EXPECT_FALSE(Saves()[0]);
}

TEST_F(SavingGameTest, RecordOfAnotherGameIsSkipped) {
    _run->Driver().Step(); // the scheduler has seen the loaded game
    _run->Info().SystemInfo().Guid = "00000000-0000-0000-0000-000000000000";
    _scheduler->Save(true);
    _run->Driver().Step();
    EXPECT_TRUE(Saves().empty()) << "a record whose GUID is not the loaded game's must not be written";
    EXPECT_FALSE(_scheduler->IsSavingRequired()) << "the skipped request is dropped";
}

TEST_F(SavingGameTest, FailingWriteKeepsTheRequestForTheNextFrame) {
    // A file where the data folder should be makes every write fail.
    fs::remove_all(_folder.Path());
    SaveTest::WriteRaw(_folder.Path(), "not a folder");
    Engine::LogCapture log;
    _scheduler->Save(true);
    _run->Driver().Step();
    EXPECT_TRUE(Saves().empty());
    EXPECT_FALSE(log.Errors().empty()) << "the failing write must reach the log";
    EXPECT_TRUE(_scheduler->IsSavingRequired()) << "a failed save stays requested";
    EXPECT_TRUE(_scheduler->IsCloudSavingRequired()) << "and keeps its cloud flag";

    fs::remove(_folder.Path());
    fs::create_directory(_folder.Path());
    _run->Driver().Step();
    ASSERT_EQ(Saves().size(), 1u) << "the next late frame tries again";
    EXPECT_TRUE(Saves()[0]);
    EXPECT_TRUE(fs::exists(_folder / std::string(LocalFileStorage::FileName())));
}

TEST_F(SavingGameTest, CloudIntervalAsksForACloudSaveEveryTenSeconds) {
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
    _scheduler->Save(true);
    _run->Driver().Step(0.5);
    // Restarted in the scheduler's late frame, then this frame's time added by the interval's own.
    EXPECT_EQ(cloud.CurrentInterval(), 0.5f) << "Saved(true) restarts the interval";
    _run->Driver().StepFrames(20, 0.5);
    EXPECT_EQ(Saves().size(), 2u) << "no cloud request within 10 s of the last cloud save";
}

TEST_F(SavingGameTest, MoneyChangesAskForAtMostFourSavesASecond) {
    _run->Scene().CreateNode("Money trigger").AddComponent<SavingAfterChangeMoney>();
    _run->Driver().Step();
    Saves().clear();
    auto& money = _run->Info().World().Currency().Money();
    for (int frame = 0; frame < 60; ++frame) {
        if (frame % 6 == 0) {
            money.Add(1.0); // ten changes in one second
        }
        _run->Driver().Step(1.0 / 60.0);
    }
    EXPECT_LE(Saves().size(), 4u) << "money changes are saved at most four times a second";
    EXPECT_GE(Saves().size(), 3u) << "changes spread over a second must still be saved";
    const std::size_t withinTheSecond = Saves().size();
    _run->Driver().StepFrames(30);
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
        _run->Driver().Step();
        EXPECT_EQ(Saves().size(), std::string(c.Name) == "money" ? 0u : 1u)
            << c.Name << ": only gems and coupons are this trigger's business";
    }
}

} // namespace
