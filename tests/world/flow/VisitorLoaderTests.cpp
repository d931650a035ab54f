/*
 * Restores saved visitors after a restart and checks where each one ends up: in the checkout
 * queue, on the sales floor or on street points. The fixture builds a business state that already
 * holds the saved lists, loads the checkout scene, and wires a creator, a sender, a room and the
 * loader to it. Each restoring test then calls the loader's Init itself and compares the live
 * visitors, the creator's active count, the log and the lists left in the state. The street share
 * is also tested alone as a plain calculation.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "common/scientific_notation/ScientificNotationData.h"
#include "core/monocache/GlobalUpdate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/SceneFiles.h"
#include "game/GameComponents.h"
#include "monetisation/Purchases.h"
#include "state/BusinessState.h"
#include "state/GameCurrency.h"
#include "state/ServicePlaceState.h"
#include "state/configs/DesignData.h"
#include "state/saving/SavingGame.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/Visitor.h"
#include "visitors/flow/VisitorCreator.h"
#include "visitors/flow/VisitorSender.h"
#include "visitors/interactable/common/VisitorAdditive.h"
#include "visitors/ways/AdvancedWay.h"
#include "visitors/ways/SinglePointWay.h"
#include "world/flow/IGeneralRoom.h"
#include "world/flow/VisitorLoader.h"
#include "world/service/ServiceGroup.h"

namespace FlowTests {
namespace {

using Game::Core::VisitorsInsideStateData;
using Game::Core::VisitorStateData;
using Game::Visitors::VisitorLoader;
using Game::Visitors::Common::Visitor;

// Frames of 1/64 s: exact in binary.
constexpr double Frame = 1.0 / 64.0;

// A sales floor that takes back the first `Room` restored visitors and refuses the rest.
class FakeFloor final : public Game::Interactable::Common::VisitorAdditive {
public:
    Game::Delegates::VisitorEventSource& VisitorLeft() override { return _left; }
    Game::Delegates::VisitorEventSource& VisitorTakenAway() override { return _takenAway; }
    bool TryAddVisitor(Visitor&) override { return false; }
    bool TryLoadVisitor(Visitor& visitor) override {
        // Counted before the room check, so refused requests count too. With Room at 2 and four
        // saved visitors, Asked ends at 3 if the loader stops at the first refusal.
        ++Asked;
        if (static_cast<int>(Loaded.size()) >= Room) {
            return false;
        }
        Loaded.push_back(&visitor);
        return true;
    }
    bool TryGetVisitor(Visitor*& visitor) override {
        visitor = nullptr;
        return false;
    }

    // Larger than the longest saved list used here, 60 visitors, so the floor refuses only when a
    // test lowers it.
    int Room = 100;
    int Asked = 0;
    std::vector<Visitor*> Loaded;

private:
    Game::Delegates::VisitorLeft _left;
    Game::Delegates::VisitorTakenAway _takenAway;
};

// The general room: the scene's checkouts and the fake floor beside them.
class FakeRoom final : public Game::Visitors::IGeneralRoom {
public:
    Game::GameWorld::Service::ServiceGroup* GetServiceGroup() const override { return Checkouts; }
    Game::Interactable::Common::IVisitorAdditive* GetSalesFloor() const override { return Floor; }

    // Both pointers are borrowed from the scene's nodes; Build fills them in before the loader
    // gets to see the room.
    Game::GameWorld::Service::ServiceGroup* Checkouts = nullptr;
    FakeFloor* Floor = nullptr;
};

// Four shelves, one of them open (a flow of 17.5 a minute, a quarter of the range), and the
// one checkout of data/Scenes/World/Checkout.json (a queue of four), open unless the test
// gives it a price.
Game::Core::DesignData Design(double checkoutPrice) {
    Game::Core::DesignData data;
    // Products 1 and 2 both exist because the saved visitors carry only these two ids.
    for (int id = 1; id <= 2; ++id) {
        Game::Core::ProductConfig product;
        product.Id = id;
        product.Name = "Product " + std::to_string(id);
        product.SellPrice = 3.0 * id;
        product.Prestige = 1;
        product.Upgradable.UpgradePrice = 10.0;
        product.Upgradable.CoefPrice = 1.2;
        product.Upgradable.MaximumLevel = 10;
        data.Products.push_back(product);
    }
    // A zero price goes with the shelf that Build marks open; the three priced at 500 have no
    // saved entry.
    data.Shelves.push_back({.Id = 1, .ProductId = 1, .OpenPrice = 0.0, .RequiredPrestige = 0});
    for (int id = 2; id <= 4; ++id) {
        data.Shelves.push_back({.Id = id, .ProductId = 2, .OpenPrice = 500.0, .RequiredPrestige = 0});
    }
    data.ServicePlaces.push_back({.Id = 1, .OpenPrice = checkoutPrice, .TargetShelfId = 1});
    return data;
}

// One inner list per visitor, in order: {{1}, {1, 2}} gives two visitors, the second carrying two
// products. An empty inner list is still a visitor, one with nothing in its hands.
VisitorsInsideStateData Saved(std::vector<std::vector<int>> visitors) {
    VisitorsInsideStateData data;
    for (std::vector<int>& products : visitors) {
        // The list is taken by value above, so the inner vectors can be moved out without touching
        // the caller's data.
        data.Content.push_back(VisitorStateData{std::move(products)});
    }
    return data;
}

// The checkout scene with a restart's saved visitors, a creator of the game's looks, a sender
// (which only gives the flow here), `points` restore points on a pavement at z -6, and the loader.
class VisitorLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random draws, such as the visitors' targets, the same on every
        // run.
        Engine::Random::Shared().Seed(3);
        Zelt::RegisterGameComponents();
        scene.CreateNode("Global update").AddComponent<Zelt::MonoCache::GlobalUpdate>();
        scene.CreateNode("Saving").AddComponent<Game::Core::SavingGame>();
        driver.Step(Frame);
    }
    void TearDown() override {
        // Scenes go first because their components were initialised with parts of the business
        // state. Left to the destructors, the order would be the reverse: the driver is declared
        // before the states and so would outlive them.
        driver.Scenes().UnloadAll();
        purchases.reset();
        business.reset();
        currency.reset();
    }

    // Prepares everything up to, but not including, the loader's Init, so a test can still change
    // the floor's room, clear a reference or start capturing the log. With zero points nobody is
    // restored on the street, which keeps the counts to checkout and floor visitors.
    void Build(const VisitorsInsideStateData& atCheckout, const VisitorsInsideStateData& amongShelves, int points,
               double checkoutPrice = 0.0) {
        Engine::SceneFiles::Load(scene, std::string(GROCER_DATA_DIR) + "/Scenes/World/Checkout.json");
        scene.Find("Timer ticker")->GetComponent<Zelt::Time::Timer::TimerTicker>()->SetActive(true);
        Game::Core::BusinessStateData data;
        Game::Core::ShelfStateData shelf;
        shelf.Id = 1;
        shelf.IsOpen = true;
        data.Shelves.Content.push_back(shelf);
        data.Shelves.VisitorsInside = amongShelves;
        Game::Core::ServicePlaceStateData place;
        place.Id = 1;
        // The saved flag follows the price, so design and save agree: 0.0 gives an open checkout,
        // 50.0 a closed one that still has saved visitors.
        place.IsOpen = checkoutPrice == 0.0;
        place.VisitorsInside = atCheckout;
        data.ServicePlaces.Content.push_back(place);
        currency = std::make_unique<Game::Core::GameCurrency>(Game::Core::GameCurrencyStateData{});
        // Held in a member and not a local, so the design given to the business state is still
        // there when TearDown resets that state.
        _design = Design(checkoutPrice);
        business = std::make_unique<Game::Core::BusinessState>(_design, data);
        purchases = std::make_unique<Game::Monetisation::Purchases>(Game::Core::PurchasesStateData{});
        scene.Find("Visitor movement")->GetComponent<Game::Visitors::Common::GlobalVisitorMovement>()->Init();
        checkouts = scene.Find("Checkouts")->GetComponent<Game::GameWorld::Service::ServiceGroup>();
        checkouts->Init(business->ServicePlaces());

        Engine::Node& pavement = scene.CreateNode("Pavement");
        // Kept inactive until its points are set; the creator and loader nodes below follow the
        // same pattern.
        pavement.SetActive(false);
        pavement.CreateChild("P0").SetPosition({-6.0f, 0.0f, -6.0f});
        pavement.CreateChild("P1").SetPosition({6.0f, 0.0f, -6.0f});
        Engine::FieldAccess::Set(pavement.AddComponent<Game::Ways::AdvancedWay>(), "_points",
                                 Engine::DataValue::Parse(R"(["./P0", "./P1"])"));
        pavement.SetActive(true);
        Engine::Node& spots = scene.CreateNode("Restore points");
        Engine::DataValue spotPaths = Engine::DataValue::Array();
        for (int i = 0; i < points; ++i) {
            Engine::Node& spot = spots.CreateChild("Point " + std::to_string(i));
            // Rows of 15 points, 0.8 apart along x and 0.6 between rows along z. Point 16 is
            // column 1 of row 1, at x -5.2 and z -5.9. Both gaps exceed the 0.5 that the
            // distinct-points test demands between visitors.
            spot.SetPosition(
                {-6.0f + static_cast<float>(i % 15) * 0.8f, 0.0f, -6.5f + static_cast<float>(i / 15) * 0.6f});
            // Every point leads on to the same end of the pavement, which is why the pavement's
            // visitor count tells how many were restored on the street.
            Engine::FieldAccess::Set(
                spot.AddComponent<Game::Ways::SinglePointWay>(), "_nextWayData",
                Engine::DataValue::Parse(R"({"NextWay": "Pavement", "NextWayPoint": "Pavement/P1"})"));
            spotPaths.Append("Restore points/Point " + std::to_string(i));
        }
        scene.CreateNode("Visitors");
        Engine::Node& creatorNode = scene.CreateNode("Creator");
        creatorNode.SetActive(false);
        creator = &creatorNode.AddComponent<Game::Visitors::VisitorCreator>();
        Engine::FieldAccess::Set(*creator, "_visitorTemplates",
                                 Engine::DataValue::Parse(R"(["Visitors/Shopper", "Visitors/Granny"])"));
        // Visitors are created under this node, and the distinct-points test walks its children to
        // compare positions.
        Engine::FieldAccess::Set(*creator, "_parentVisitors", "Visitors");
        creatorNode.SetActive(true);
        sender = &scene.CreateNode("Sender").AddComponent<Game::Visitors::VisitorSender>();
        Engine::FieldAccess::Set(*sender, "_visitorCreator", "Creator");
        // The loader asks the sender for the share of the full flow, so the sender needs the
        // business's flow before the loader starts.
        sender->Init(business->VisitorFlow());
        Engine::Node& roomNode = scene.CreateNode("Room");
        floor = &roomNode.AddComponent<FakeFloor>();
        room = &roomNode.AddComponent<FakeRoom>();
        room->Checkouts = checkouts;
        room->Floor = floor;
        Engine::Node& loaderNode = scene.CreateNode("Loader");
        loaderNode.SetActive(false);
        loader = &loaderNode.AddComponent<VisitorLoader>();
        Engine::FieldAccess::Set(*loader, "_visitorCreator", "Creator");
        Engine::FieldAccess::Set(*loader, "_visitorSender", "Sender");
        Engine::FieldAccess::Set(*loader, "_generalRoom", "Room");
        Engine::FieldAccess::Set(*loader, "_parentPoints", "Restore points");
        Engine::FieldAccess::Set(*loader, "_points", spotPaths);
        // Activating the node restores nobody yet; that waits for the explicit Init call in the
        // tests.
        loaderNode.SetActive(true);
    }

    Game::Core::ServicePlaceState& Place() { return *business->ServicePlaces().GetItem(1); }
    Game::Core::VisitorsInsideState& AmongShelves() { return business->Shelves().VisitorsInside(); }
    // The restored visitors standing on the pavement (walking to its far end).
    int OnPavement() { return scene.Find("Pavement")->GetComponent<Game::Ways::AdvancedWay>()->VisitorCount(); }

    Engine::HeadlessDriver driver;
    // A reference into the driver, so the driver has to be declared above it.
    Engine::Scene& scene = driver.Scenes().CreateScene("Loader");
    std::unique_ptr<Game::Core::GameCurrency> currency;
    std::unique_ptr<Game::Core::BusinessState> business;
    std::unique_ptr<Game::Monetisation::Purchases> purchases;
    Game::GameWorld::Service::ServiceGroup* checkouts = nullptr;
    Game::Visitors::VisitorCreator* creator = nullptr;
    Game::Visitors::VisitorSender* sender = nullptr;
    FakeFloor* floor = nullptr;
    FakeRoom* room = nullptr;
    VisitorLoader* loader = nullptr;

private:
    Game::Core::DesignData _design;
};

struct StreetCase {
    const char* Name;
    double FullFlow;
    int Points;
    int Expected;
};

class StreetVisitorCount : public ::testing::TestWithParam<StreetCase> {};

TEST_P(StreetVisitorCount, IsTheFlowsShareOfThePointsAtLeastFiveAtMostAllPoints) {
    const StreetCase row = GetParam();
    // The function is static and works on the two numbers alone, so no scene is built for these
    // rows.
    EXPECT_EQ(VisitorLoader::StreetVisitorCount(row.FullFlow, row.Points), row.Expected)
        << row.FullFlow << " of the flow over " << row.Points << " points";
}

INSTANTIATE_TEST_SUITE_P(
    Shares, StreetVisitorCount,
    ::testing::Values(StreetCase{"QuarterRaisedToFive", 0.25, 12, 5}, StreetCase{"FewPointsCapTheMinimum", 0.25, 3, 3},
                      StreetCase{"HalfOfTwelve", 0.5, 12, 6}, StreetCase{"WholePartOnly", 0.6, 12, 7},
                      StreetCase{"FullFlowFillsEveryPoint", 1.0, 12, 12}, StreetCase{"AboveTheRange", 1.8, 12, 12},
                      StreetCase{"NoFlow", 0.0, 12, 5}, StreetCase{"NoPoints", 1.0, 0, 0},
                      StreetCase{"NotANumber", std::nan(""), 8, 8}),
    [](const ::testing::TestParamInfo<StreetCase>& testInfo) { return std::string(testInfo.param.Name); });

struct RestoreCase {
    const char* Name;
    int Points;
    int Expected;
};

class StreetRestore : public VisitorLoaderTest, public ::testing::WithParamInterface<RestoreCase> {};

// The flow of this store is a quarter of its range: a quarter of 12 points is 3, raised to 5.
TEST_P(StreetRestore, PutsTheFlowsShareOfVisitorsOnDistinctStreetPoints) {
    const RestoreCase row = GetParam();
    Build({}, {}, row.Points);
    // A precondition for the expected counts: a quarter of 40 is 10, while 12 and 3 points fall
    // under the minimum of five and give 5 and 3.
    ASSERT_DOUBLE_EQ(sender->GetFullFlow(), 0.25);
    loader->Init();
    EXPECT_EQ(OnPavement(), row.Expected);
    // Agrees with the pavement's count, so no visitor was created and then left without a place.
    EXPECT_EQ(creator->ActiveCount(), static_cast<std::size_t>(row.Expected));
    const Engine::Node& visitors = *scene.Find("Visitors");
    // Compares each pair once. No frame runs between Init and this loop, so the visitors have not
    // walked away from where they were put.
    for (std::size_t i = 0; i < visitors.ChildCount(); ++i) {
        for (std::size_t j = i + 1; j < visitors.ChildCount(); ++j) {
            EXPECT_GT(Engine::Vector3::Distance(visitors.Child(i).Position(), visitors.Child(j).Position()), 0.5f)
                << "two visitors restored on one point";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Points, StreetRestore,
                         ::testing::Values(RestoreCase{"Twelve", 12, 5}, RestoreCase{"Three", 3, 3},
                                           RestoreCase{"Forty", 40, 10}),
                         [](const ::testing::TestParamInfo<RestoreCase>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

TEST_F(VisitorLoaderTest, CheckoutVisitorsComeBackIntoTheQueueWithWhatTheyCarried) {
    Build(Saved({{1}, {1, 2}, {2}}), {}, 0);
    // Starts after Build, so only messages from the loader's own run are held against it.
    Engine::LogCapture log;
    loader->Init();
    EXPECT_TRUE(log.Entries().empty());
    ASSERT_EQ(Place().VisitorsInside().Count(), 3);
    // The second visitor has the only two-product list, so finding it at index 1 shows that the
    // saved order is kept.
    EXPECT_EQ(Place().VisitorsInside().GetVisitors()[1]->Info().ProductsIds, (std::vector<int>{1, 2}));
    EXPECT_TRUE(Place().VisitorsInside().LoadData.Content.empty()) << "the saved list was not consumed";
    // A save now writes the live visitors, once each.
    EXPECT_EQ(Place().VisitorsInside().GetStateData(), Saved({{1}, {1, 2}, {2}}));
}

TEST_F(VisitorLoaderTest, ACheckoutThatRefusesWarnsWithItsIdAndListAndDropsTheRest) {
    // Four places in the queue, six saved visitors: the fifth is refused.
    const VisitorsInsideStateData saved = Saved({{1}, {2}, {1, 2}, {2, 1}, {1, 1}, {2}});
    Build(saved, {}, 0);
    Engine::LogCapture log;
    loader->Init();
    ASSERT_EQ(log.Warnings().size(), 1u);
    // The warning is compared with the helper's text and then with the literal wording, so a
    // change to the helper alone is noticed as well. The list names all six saved visitors,
    // including the four that were taken back.
    EXPECT_EQ(log.Warnings().front(), VisitorLoader::RefusedWarning(1, saved));
    EXPECT_EQ(log.Warnings().front(), "The service place 1 could not take back its saved visitors; dropped from "
                                      "there on: [[1], [2], [1, 2], [2, 1], [1, 1], [2]]");
    EXPECT_EQ(Place().VisitorsInside().Count(), 4);
    EXPECT_TRUE(Place().VisitorsInside().LoadData.Content.empty());
    // A visitor has to be created before the queue can refuse it, so the fifth was briefly active;
    // the sixth must not stay active either.
    EXPECT_EQ(creator->ActiveCount(), 4u) << "the refused visitor did not go back to its pool";
    EXPECT_EQ(Place().VisitorsInside().GetStateData().Content.size(), 4u);
}

TEST_F(VisitorLoaderTest, AClosedCheckoutRestoresNobodyAndForgetsItsList) {
    Build(Saved({{1}, {2}}), {}, 0, 50.0);
    ASSERT_FALSE(Place().IsOpen());
    loader->Init();
    // Neither queue nor creator holds anyone, and the empty state below means that the next save
    // will not bring the two visitors back.
    EXPECT_EQ(Place().VisitorsInside().Count(), 0);
    EXPECT_EQ(creator->ActiveCount(), 0u);
    EXPECT_TRUE(Place().VisitorsInside().GetStateData().Content.empty());
}

TEST_F(VisitorLoaderTest, ShelfVisitorsComeBackCountingWhatTheyCarryAsVisitsMade) {
    Build({}, Saved({{1, 2}, {}, {2}}), 0);
    loader->Init();
    ASSERT_EQ(floor->Loaded.size(), 3u);
    // The lengths of the saved lists in order: {1, 2}, {} and {2}.
    const int carried[] = {2, 0, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        const Visitor& visitor = *floor->Loaded[i];
        EXPECT_EQ(visitor.Info().RoomContentPoints.Current(), carried[i]);
        // The target is drawn at random, so only its range can be checked, unlike the visits made.
        EXPECT_GE(visitor.Info().RoomContentPoints.Target(), 1);
        EXPECT_LE(visitor.Info().RoomContentPoints.Target(), 3);
        EXPECT_EQ(static_cast<int>(visitor.Info().ProductsIds.size()), carried[i]);
    }
    EXPECT_TRUE(AmongShelves().LoadData.Content.empty());
}

TEST_F(VisitorLoaderTest, AFloorThatRefusesDropsTheRestSilently) {
    Build({}, Saved({{1}, {2}, {1, 2}, {2}}), 0);
    floor->Room = 2;
    Engine::LogCapture log;
    loader->Init();
    // Unlike a checkout's refusal, a full floor is not worth a warning.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(floor->Asked, 3) << "records after the refused one were still tried";
    EXPECT_EQ(floor->Loaded.size(), 2u);
    // The third visitor was refused after being created, so it must have been given back.
    EXPECT_EQ(creator->ActiveCount(), 2u);
    EXPECT_TRUE(AmongShelves().LoadData.Content.empty());
}

TEST_F(VisitorLoaderTest, TheVisitorTargetsDrawEveryValueFromOneToThree) {
    // Sixty draws make it very unlikely that one of three values is missed, and the fixed seed
    // makes the outcome repeatable.
    std::vector<std::vector<int>> many(60, std::vector<int>{1});
    Build({}, Saved(many), 0);
    loader->Init();
    // Indexed by target; slot 0 is there to show that no visitor gets a target of zero.
    int seen[4] = {};
    for (const Visitor* visitor : floor->Loaded) {
        ++seen[visitor->Info().RoomContentPoints.Target()];
    }
    EXPECT_EQ(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
}

TEST_F(VisitorLoaderTest, WithoutARoomTheSavedVisitorsStayForTheNextSave) {
    Build(Saved({{1}}), Saved({{2}}), 0);
    // An empty value clears the reference that Build had set, before Init looks at it.
    Engine::FieldAccess::Set(*loader, "_generalRoom", Engine::DataValue());
    Engine::LogCapture log;
    loader->Init();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors().front().find("_generalRoom"), std::string::npos) << log.Errors().front();
    // Neither list was consumed, so both states still report what was saved and nothing is lost
    // for want of a room.
    EXPECT_EQ(Place().VisitorsInside().GetStateData(), Saved({{1}}));
    EXPECT_EQ(AmongShelves().GetStateData(), Saved({{2}}));
}

} // namespace
} // namespace FlowTests
