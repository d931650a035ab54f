// The game state root with its save files: a new game, the first save, what a save holds, a
// restart that builds the same game, broken design data, and the save tool on a session's files.
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>

#include "core/UniqueIdGenerator.h"
#include "monetisation/Purchases.h"
#include "state/configs/DesignData.h"
#include "state/configs/DesignDataError.h"
#include "state/saving/LocalFileStorage.h"
#include "state/saving/SaveFileCodec.h"
#include "state/saving/SaveLoadDataConvertor.h"
#include "support/state/GameTestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Core;
using GameTest::GameRun;

const std::string MainFile(LocalFileStorage::FileName());
const std::string BackupFile(LocalFileStorage::BackupFileName());

// The record without what a later save necessarily changes.
GameInfoStateData WithoutSaveTime(GameInfoStateData data) {
    // Works on its own copy, so the caller's record keeps its times. The rest of SystemInfo, such
    // as the Guid, stays in the comparison.
    data.SystemInfo.DateSaved = 0;
    data.SystemInfo.TotalPlayTime = 0;
    return data;
}

class GameInfoTest : public GameTest::GameTestBase {};

TEST_F(GameInfoTest, NewGameBuildsTheStartingStoreAndTheFirstSaveWritesBothFiles) {
    GameRun run;
    int loaded = 0;
    // Attached before Load, because the event is raised during it.
    run.Info().Loaded().Add([&] { ++loaded; });
    run.Load();

    ASSERT_TRUE(run.Info().IsLoaded());
    EXPECT_EQ(loaded, 1) << "Loaded is raised once, by the load";
    EXPECT_TRUE(Zelt::Settings::GameSettings::IsLoaded()) << "the settings are loaded with the game";
    WorldState& world = run.Info().World();
    EXPECT_EQ(world.Currency().Money().Value(), 0.0);
    EXPECT_EQ(world.Currency().Gems().Value(), 0);
    // The floor applies while the share is small: 1 open shelf of 10 would give 70 × 1 ÷ 10 = 7,
    // which is raised to 10.
    EXPECT_EQ(world.Business().VisitorFlow().Value(), 10.0) << "max(10, 70 × open ÷ all) with few shelves open";
    EXPECT_FALSE(run.Info().TutorialInfo().IsTutorialCompleted());
    EXPECT_EQ(run.Info().Purchases().PurchaseCounter().Value(), 0);
    EXPECT_EQ(WorldState::Instance(), &world) << "the world registers itself";

    // A second Init is ignored: the tree of a run is built once.
    const std::string guid = run.Info().SystemInfo().Guid;
    // The Guid noted above identifies the tree, so it would change if this call built a new one.
    run.Info().Init(SaveLoadDataConvertor::GetDefaultData());
    EXPECT_EQ(run.Info().SystemInfo().Guid, guid) << "a second Init must not rebuild the tree";
    EXPECT_EQ(loaded, 1);

    SavingGame& scheduler = run.AddScheduler();
    // Only files a request; the save itself happens in the driver step that follows.
    scheduler.Save(false);
    run.Driver().Step();
    ASSERT_EQ(run.Saves.size(), 1u) << "one request, one save";

    // Both files are read back from disk, so the checks cover what a restart would find and not
    // what the game holds in memory.
    const DecodedSaveFile main = SaveFileCodec::Decode(SaveTest::ReadRaw(_folder / MainFile));
    const DecodedSaveFile backup = SaveFileCodec::Decode(SaveTest::ReadRaw(_folder / BackupFile));
    ASSERT_EQ(main.Status, SaveFileStatus::Decoded) << main.Detail;
    ASSERT_EQ(backup.Status, SaveFileStatus::Decoded) << backup.Detail;
    EXPECT_TRUE(main.Data == backup.Data) << "main and backup must hold the same record after a save:\n"
                                          << SaveLoadDataConvertor::ToIndentedJson(main.Data) << "\nand\n"
                                          << SaveLoadDataConvertor::ToIndentedJson(backup.Data);
    // The record and its SystemInfo each carry an IsNew flag, and both must be cleared.
    EXPECT_FALSE(main.Data.IsNew);
    EXPECT_FALSE(main.Data.SystemInfo.IsNew) << "a saved game must not look like a new one";
    EXPECT_EQ(main.Data.SystemInfo.BundleVersionCode, 1);
    EXPECT_EQ(main.Data.SystemInfo.Guid, guid);
    // Exact equality works because the driver's clock has not moved since the step that saved.
    EXPECT_EQ(main.Data.SystemInfo.DateSaved, run.Driver().Clock().UtcNow().ToFileTimeUtc())
        << "DateSaved is the moment of the save";
    EXPECT_TRUE(main.Data.Settings.IsInitialized) << "the settings are written from the live settings";
}

TEST_F(GameInfoTest, SavingRightAfterLoadingWritesEveryPlaceButOnlyHiredStaff) {
    // The design data is loaded separately, to give the counts and ids that the saved record is
    // measured against.
    const DesignData design = DesignData::Load();
    // Makes sure that the entries picked by index below exist, and that at least one cashier and
    // one clerk stay unhired.
    ASSERT_GE(design.Cashiers.size(), 2u);
    ASSERT_GE(design.StockClerks.size(), 2u);

    std::unique_ptr<GameRun> run = StartLoaded();
    BusinessState& business = run->Info().World().Business();
    // Taking the second cashier shows that the record is filtered by hiring and not by position.
    const int hiredCashier = design.Cashiers[1].Id;
    const int hiredClerk = design.StockClerks[0].Id;
    // GetItem looks up by id, not by index.
    business.Cashiers().GetItem(hiredCashier)->Hire();
    business.StockClerks().GetItem(hiredClerk)->Hire();

    const GameInfoStateData data = run->Info().GetStateData();
    const BusinessStateData& saved = data.World.Business;
    // The sizes must match before the loop, which indexes both lists together.
    ASSERT_EQ(saved.Products.Content.size(), design.Products.size()) << "every product, also those at level 0";
    for (std::size_t i = 0; i < design.Products.size(); ++i) {
        EXPECT_EQ(saved.Products.Content[i].Id, design.Products[i].Id) << "products in ascending id order";
    }
    ASSERT_EQ(saved.Shelves.Content.size(), design.Shelves.size()) << "every shelf, open or not";
    for (std::size_t i = 0; i < design.Shelves.size(); ++i) {
        EXPECT_EQ(saved.Shelves.Content[i].Id, design.Shelves[i].Id) << "shelves in load order";
    }
    ASSERT_EQ(saved.ServicePlaces.Content.size(), design.ServicePlaces.size()) << "every service place";
    // One entry is proof of the filter, since at least two cashiers exist and one was hired.
    ASSERT_EQ(saved.Cashiers.Content.size(), 1u) << "only hired cashiers are written";
    EXPECT_EQ(saved.Cashiers.Content[0].Id, hiredCashier);
    EXPECT_TRUE(saved.Cashiers.Content[0].IsHire);
    ASSERT_EQ(saved.StockClerks.Content.size(), 1u) << "only hired clerks are written";
    EXPECT_EQ(saved.StockClerks.Content[0].Id, hiredClerk);
    EXPECT_TRUE(saved.StockClerks.Content[0].IsHire);
}

TEST_F(GameInfoTest, RestartedGameBuildsTheSameLiveTree) {
    GameInfoStateData before;
    std::string guid;
    {
        // The inner scope ends the first run before the second begins. Settings and world are
        // reachable through static state, so the two runs must not overlap.
        std::unique_ptr<GameRun> run = StartLoaded();
        GameInfo& info = run->Info();
        guid = info.SystemInfo().Guid;
        // The fractions used here, .5, .25 and 0.25, have exact binary forms, so the restored
        // values can be compared without a tolerance.
        info.World().Currency().Money().Add(12345.5);
        info.World().Currency().Gems().Add(7);
        BusinessState& business = info.World().Business();
        business.Products().begin()->Upgradable().Upgrade();
        business.Cashiers().begin()->Hire();
        business.ServicePlaces().begin()->MoneyStack().Add(99.25);
        info.TutorialInfo().SetComplete();
        info.OfflineEarnings().AddMultiplier(0.25f);
        info.OfflineEarnings().AddTimeHours(3);
        info.Purchases().DisabledAds().AdsCoupons().Add(4);
        info.Purchases().DisabledAds().Purchase();
        info.Purchases().AdsBonuses().TemporaryMoneyBonus().Activate();
        info.Settings().SetIsMusicOn(false);
        info.SystemInfo().FPS = 30;
        for (int i = 0; i < 5; ++i) {
            Zelt::Common::UniqueIdGenerator::GenerateUniqueId();
        }
        // Lets the changed game run for a while, so the record comes from live play and the play
        // time has a chance to grow.
        run->Driver().StepFrames(90);

        // The record is taken once and that same record is written, so it matches the file even if
        // the game were to change afterwards.
        before = info.GetStateData();
        run->Saving().Save(before, false);
    }
    // Checked before the restart, because anything left over from the first run could pass for
    // restored state.
    ASSERT_FALSE(Zelt::Settings::GameSettings::IsLoaded()) << "ending the run must unload the settings";
    ASSERT_EQ(WorldState::Instance(), nullptr) << "ending the run must take the live tree down";

    std::unique_ptr<GameRun> run = StartLoaded();
    // A new game would have another Guid, and comparing its record with the old one would say
    // nothing about loading.
    ASSERT_EQ(run->Info().SystemInfo().Guid, guid) << "the restart must load the saved game";
    const GameInfoStateData after = run->Info().GetStateData();
    EXPECT_GE(after.SystemInfo.TotalPlayTime, before.SystemInfo.TotalPlayTime) << "play time only grows";
    // Comparing the text first makes a mismatch readable; the direct comparison after it also
    // covers what the text might not show.
    EXPECT_EQ(SaveLoadDataConvertor::ToIndentedJson(WithoutSaveTime(after)),
              SaveLoadDataConvertor::ToIndentedJson(WithoutSaveTime(before)))
        << "the restarted game must write the same record as the one it was saved from";
    EXPECT_TRUE(WithoutSaveTime(after) == WithoutSaveTime(before)) << "the records differ beyond their JSON text";
    EXPECT_EQ(run->Info().World().Currency().Money().Value(), 12345.5);
    EXPECT_TRUE(run->Info().Purchases().DisabledAds().IsPurchased());
}

TEST_F(GameInfoTest, BrokenDesignDataStopsTheLoadWithTheFileAndField) {
    // The damage is done to a copy, so the shipped design data stays as it is for the other tests.
    SaveTest::TemporaryFolder design;
    // The parent folder must exist beforehand, because a recursive copy creates the target folder
    // but not the folders above it.
    fs::create_directories(design / "Resources");
    fs::copy(fs::path(Engine::Resources::DefaultRoot()) / "Resources/Game", design / "Resources/Game",
             fs::copy_options::recursive);
    const fs::path broken = design / "Resources/Game/Products/Product01.json";
    {
        std::ifstream in(broken);
        // Reads the whole file into memory before the same path is opened for writing and cut to
        // nothing.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = text.find("\"SellPrice\"");
        ASSERT_NE(at, std::string::npos) << "the shipped product has a SellPrice field";
        // The 11 characters are the nine letters and both quotes. The file stays valid JSON and
        // only the field name is wrong, so the load must fail on the field and not on the syntax.
        text.replace(at, 11, "\"SellPrize\"");
        // The temporary stream closes at the end of this statement, so the changed text is on disk
        // before the load reads it.
        std::ofstream(broken, std::ios::trunc) << text;
    }
    // Set before the run is created, so that everything the run reads comes from the damaged copy.
    Engine::Resources::SetRoot(design.Path().string());

    GameRun run;
    try {
        run.Load();
        FAIL() << "a load over broken design data must fail";
    } catch (const DesignDataError& error) {
        EXPECT_NE(std::string(error.what()).find("Product01"), std::string::npos)
            << "the message must name the file: " << error.what();
        // The common start of SellPrice and SellPrize, so the message may name either the missing
        // field or the unknown one.
        EXPECT_NE(std::string(error.what()).find("SellPri"), std::string::npos)
            << "the message must name the field: " << error.what();
    }
    // The run still exists at this point, so these checks cover what the failed load left behind
    // and not what its destructor tidied up.
    EXPECT_FALSE(run.Info().IsLoaded());
    EXPECT_FALSE(Zelt::Settings::GameSettings::IsLoaded()) << "nothing is loaded from a failed start";
    EXPECT_EQ(WorldState::Instance(), nullptr) << "no half-built tree stays registered";
}

#ifdef GROCER_SAVE_TOOL
TEST_F(GameInfoTest, SaveToolReadsTheFilesOfAPlayedSession) {
    {
        // The scope ends the run before the tool looks at the files, as with a game that was
        // closed.
        std::unique_ptr<GameRun> run = StartLoaded();
        SavingGame& scheduler = run->AddScheduler();
        run->Info().World().Currency().Money().Add(250.0);
        scheduler.Save(false);
        run->Driver().Step();
        // Confirms that the save happened, so a failure further down points to the tool and not to
        // a missing file.
        ASSERT_EQ(run->Saves.size(), 1u);
    }
    SaveTest::TemporaryFolder output;
    // The single quotes keep paths with spaces in one piece. The tool's output goes to a separate
    // folder, so the folder it checks holds only what the game left there.
    const std::string command = std::string("'") + GROCER_SAVE_TOOL + "' check '" + _folder.Path().string() + "' >'" +
                                (output / "out").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // Read before the status is checked, so that a failure can show what the tool printed.
    const std::string out = SaveTest::ReadRaw(output / "out");
    // std::system returns a wait status, so a normal exit has to be confirmed before the exit code
    // means anything.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "grocer-save check failed:\n" << out;
    EXPECT_NE(out.find("main   " + MainFile + ": game "), std::string::npos) << "names the main file:\n" << out;
    EXPECT_NE(out.find("money 250"), std::string::npos) << "reads the saved money:\n" << out;
    EXPECT_NE(out.find("loads: main (" + MainFile + ")"), std::string::npos) << out;
    // After a save both files hold the same record, so the main file is not older than the backup
    // and is the one to load.
    EXPECT_NE(out.find("branch: SameGameMainNotOlder"), std::string::npos) << "names the branch:\n" << out;
}
#endif

} // namespace
