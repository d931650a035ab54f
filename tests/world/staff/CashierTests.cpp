/*
 * Checks that a hired cashier takes the player's place at a checkout. The fixture loads the
 * checkout scene through the demo's start-up, and tests that need other prices or hiring states
 * build the same world again with a small design. A cashier's figure should stand at the counter
 * exactly when the checkout is open and the cashier is hired, and the counter must report itself
 * selected for just as long. The tests therefore compare the control's figure, the active figures
 * in the scene and the counter's selection together.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/SceneFiles.h"
#include "engine/serialization/Template.h"
#include "state/BusinessState.h"
#include "state/CashierState.h"
#include "state/ServicePlaceState.h"
#include "support/world/WorldRig.h"
#include "visitors/common/Visitor.h"
#include "world/service/Cashier.h"
#include "world/service/CashierControl.h"
#include "world/service/CheckoutCounter.h"
#include "world/service/ServiceGroup.h"
#include "worlddemo/WorldDemoScene.h"
#include "worlddemo/WorldStandIn.h"

namespace {

using Game::GameWorld::Service::CashierControl;
using Game::GameWorld::Service::CheckoutCounter;
using WorldRig::Frame;

constexpr const char* ScenePath = "Scenes/World/Checkout.json";
constexpr const char* ControlPath = "Checkouts/Checkout 1/Counter/Cashier control";
constexpr const char* CounterPath = "Checkouts/Checkout 1/Counter";

// The checkout scene through the world demo's start-up, which hires its first cashier.
class CashierTest : public ::testing::Test {
protected:
    // Declared before the scene, whose initialiser uses it; members are initialised in the order
    // of their declaration.
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("World");
    WorldDemo::WorldStandIn* world = nullptr;

    void SetUp() override {
        // The resources root is shared beyond this test, so the old value is kept and put back in
        // TearDown.
        _previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
        world = &WorldDemo::Load(scene, ScenePath);
    }
    void TearDown() override {
        // The scenes are unloaded while the root they were loaded with is still set.
        driver.Scenes().UnloadAll();
        Engine::Resources::SetRoot(_previousRoot);
    }

    // The same scene bound to a small store instead: checkout 1 costs `placePrice` (0: open at
    // once) and cashier 1 works there.
    void Rebuild(double placePrice, bool isHired) {
        Game::Core::DesignData design = WorldRig::SmallDesign();
        design.ServicePlaces.push_back({.Id = 1, .OpenPrice = placePrice, .TargetShelfId = 1});
        design.Cashiers.push_back({.Id = 1, .Name = "Mia", .Icon = "", .TargetServicePlaceId = 1, .HirePrice = 10.0});
        // The last argument lists the ids of the cashiers already hired in the new game: 1 or
        // none.
        Game::Core::WorldStateData start =
            WorldDemo::WorldStandIn::NewGame(100.0, {}, isHired ? std::vector<int>{1} : std::vector<int>{});
        // Builds over the world that SetUp has loaded, so each use also goes through the replacing
        // of a running store.
        world->Build(Engine::SceneFiles::FileOf(ScenePath), start, design);
    }

    CashierControl& Control() { return *scene.Find(ControlPath)->GetComponent<CashierControl>(); }
    CheckoutCounter& Counter() { return *scene.Find(CounterPath)->GetComponent<CheckoutCounter>(); }
    // The states and components are looked up again on each call, so no test goes on using an
    // object from before a Rebuild.
    Game::Core::CashierState& State() { return *world->Business().Cashiers().GetItem(1); }
    Game::Core::ServicePlaceState& Place() { return *world->Business().ServicePlaces().GetItem(1); }
    int CashierFigures() {
        // Active figures only: the pool parks the others inactive.
        std::size_t count = 0;
        // Every root is searched, so a figure left behind anywhere in the scene is counted, not
        // just the one at the counter.
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            count += scene.Root(i).GetComponentsInChildren<Cashier>(false).size();
        }
        return static_cast<int>(count);
    }

private:
    std::string _previousRoot;
};

TEST_F(CashierTest, AHiredCashierStandsAtItsCounterFromTheStartAndTheCounterServesAVisitorWithoutThePlayer) {
    ASSERT_NE(Control().Figure(), nullptr) << "the demo's game has cashier 1 hired";
    const Engine::Node& spot = Counter().StaffStayPoint();
    const Engine::Vector3 at = Control().Figure()->GetNode().Position();
    // The distance is measured on the floor only; a difference in height between the figure and
    // the spot does not count.
    EXPECT_LT(std::hypot(at.x - spot.Position().x, at.z - spot.Position().z), 0.01f) << "at the counter's staff spot";
    EXPECT_TRUE(Counter().IsSelected()) << "the counter reports itself selected";
    EXPECT_EQ(CashierFigures(), 1);

    static const std::shared_ptr<const Engine::Template> shopper = Engine::Template::Load("Visitors/Shopper");
    Engine::Node& node = shopper->Instantiate(scene, nullptr, {-4.0f, 0.0f, 6.0f}, Engine::Quaternion::Identity());
    auto* visitor = node.GetComponent<Game::Visitors::Common::Visitor>();
    // The products are set before the visitor joins the group, so it has something to pay for when
    // it is served.
    visitor->Info().ProductsIds.assign({1, 2});
    auto* group = scene.FindFirst<Game::GameWorld::Service::ServiceGroup>();
    ASSERT_TRUE(group->TryAddVisitor(*visitor));
    const Engine::Vector3 player = scene.Find("Player")->Position();
    bool paid = false;
    // Stops at the first money on the stack and gives up after 30 s of game time, which has to
    // cover the walk and the service.
    for (int frame = 0; frame < static_cast<int>(30.0 / Frame) && !paid; ++frame) {
        driver.Step(Frame);
        paid = Place().MoneyStack().Value() > 0.0;
    }
    EXPECT_TRUE(paid) << "the visitor is served and pays with nobody at the counter";
    EXPECT_EQ(scene.Find("Player")->Position().z, player.z) << "the player never moved";
}

// One path to a staffed counter, with the expected result after each of three stages: the start,
// the hiring and the opening.
struct HireCase {
    const char* Name;
    double PlacePrice;
    bool IsHiredAtStart;
    // Hire, then pay the place open (when closed); after each step, whether the cashier stands
    // at the counter and the counter is selected.
    bool StaffedAtStart;
    bool StaffedAfterHire;
    bool StaffedAfterOpening;
};

class CashierHiring : public CashierTest, public ::testing::WithParamInterface<HireCase> {};

TEST_P(CashierHiring, TheCashierAppearsOnceItsCheckoutIsOpenAndItIsHiredAndKeepsTheCounterSelected) {
    const HireCase& c = GetParam();
    Rebuild(c.PlacePrice, c.IsHiredAtStart);
    int selectRaises = 0;
    // A selection adds 1 and a deselection takes away 100, so a flicker cannot cancel out: on, off
    // and on again gives -98, not 1. The handler is added after Rebuild, so a counter already
    // staffed by then is expected to add 0.
    const Engine::EventHandle handle =
        Counter().SelectChanged().Add([&](bool isSelected) { selectRaises += isSelected ? 1 : -100; });
    const auto expectStaffed = [&](bool staffed, const char* when) {
        EXPECT_EQ(Control().Figure() != nullptr, staffed) << when;
        EXPECT_EQ(CashierFigures(), staffed ? 1 : 0) << when;
        EXPECT_EQ(Counter().IsSelected(), staffed) << when;
    };
    expectStaffed(c.StaffedAtStart, "at the start");
    // Every case goes through this step, so for a cashier hired in the save it also checks that
    // hiring again changes nothing.
    State().Hire();
    driver.Step(Frame);
    expectStaffed(c.StaffedAfterHire, "after hiring");
    // For a checkout that is open from the start this adds 0, and the staffing must stay as it
    // was.
    Place().FillOpener().Add(c.PlacePrice);
    driver.Step(Frame);
    expectStaffed(c.StaffedAfterOpening, "after the checkout is open");
    EXPECT_EQ(selectRaises, c.StaffedAtStart ? 0 : 1) << "the counter becomes selected once, and stays";
    Counter().SelectChanged().Remove(handle);
}

// In the last case the hiring alone changes nothing; the figure and the selection arrive together
// once the 50 is paid.
INSTANTIATE_TEST_SUITE_P(Cases, CashierHiring,
                         ::testing::Values(HireCase{"HiredInTheSave", 0.0, true, true, true, true},
                                           HireCase{"HiredAtAnOpenCheckout", 0.0, false, false, true, true},
                                           HireCase{"HiredAtAClosedCheckoutWaitsForTheOpening", 50.0, false, false,
                                                    false, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(CashierTest, RebuildingSendsTheFigureBackAndTheCounterFollowsThePlayerAgain) {
    ASSERT_TRUE(Counter().IsSelected());
    // The demo's game had the cashier hired and this one does not, so the build must undo the
    // staffing as well as skip it.
    Rebuild(0.0, false);
    EXPECT_EQ(Control().Figure(), nullptr);
    EXPECT_EQ(CashierFigures(), 0) << "the figure went back to its pool";
    EXPECT_FALSE(Counter().IsSelected()) << "without a cashier the counter waits for the player";
}

} // namespace
