/*
 * Follows a checkout that has to be paid open from closed to serving, starting either with its
 * target shelf closed or with that shelf already open. Opening the shelf only brings the checkout
 * into view; paying the checkout's own price is what lets visitors in. The refusal check therefore
 * runs in each closed stage, and afterwards the place and its group must take a visitor without
 * being loaded again.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/math/Vector3.h"
#include "state/ServicePlaceState.h"
#include "state/ShelfState.h"
#include "support/world/service/CheckoutScene.h"
#include "ui/switches/Switch.h"
#include "visitors/common/Visitor.h"
#include "world/service/ServiceGroup.h"
#include "world/service/ServicePlace.h"

namespace CheckoutTests {
namespace {

struct ClosedCase {
    const char* Name;
    bool IsShelfOpenAtStart;
};

// Checkout 1 costs 50 and waits for shelf 1, which costs 100.
class ClosedServicePlace : public CheckoutScene, public ::testing::WithParamInterface<ClosedCase> {
protected:
    void SetUp() override {
        // The design and prices are changed after the base set-up and before LoadAndInit, which
        // builds the checkout under test.
        CheckoutScene::SetUp();
        design = SmallDesign();
        design->Shelves[0].OpenPrice = 100.0;
        design->ServicePlaces[0].OpenPrice = 50.0;
        Game::Core::BusinessStateData data;
        if (GetParam().IsShelfOpenAtStart) {
            data.Shelves.Content.push_back({.Id = 1, .IsOpen = true, .FillOpenPrice = 0.0, .ProductsCount = 0});
        }
        LoadAndInit(data);
    }

    Game::Core::ShelfState& TargetShelf() { return *business->Shelves().GetItem(1); }
    bool IsShown() { return NodeAt("Checkouts/Checkout 1").ActiveSelf(); }

    // Asks the place and the group separately, since either could let a visitor in by itself. Each
    // call spawns a new visitor, so the case with the closed shelf leaves two refused ones in the
    // scene.
    void ExpectRefusesVisitors(const char* when) {
        EXPECT_EQ(place->GetFreePlacesCount(), 0) << when;
        EXPECT_EQ(group->GetFreePlacesCount(), 0) << when;
        EXPECT_TRUE(group->IsBusy()) << when;
        Game::Visitors::Common::Visitor& visitor = SpawnVisitor({-4.0f, 0.0f, 6.0f}, {2});
        EXPECT_FALSE(place->TryAddVisitor(visitor)) << when;
        EXPECT_FALSE(group->TryAddVisitor(visitor)) << when;
        EXPECT_EQ(PlaceState().VisitorsInside().Count(), 0) << when;
    }
};

TEST_P(ClosedServicePlace, RefusesVisitorsIsHiddenUntilItsShelfOpensAndGrowsInWhenPaidOpen) {
    ASSERT_FALSE(PlaceState().IsOpen());
    if (!GetParam().IsShelfOpenAtStart) {
        EXPECT_FALSE(IsShown()) << "its shelf is closed: nothing of it is in view";
        ExpectRefusesVisitors("hidden");
        // Paying the shelf's full price of 100 opens it, which brings this case to the point where
        // the other one starts.
        TargetShelf().FillOpener().Add(100.0);
        ASSERT_TRUE(TargetShelf().IsOpen());
    }
    EXPECT_TRUE(IsShown()) << "its shelf is open: the place is in view, to be paid open";
    ExpectRefusesVisitors("in view but closed");

    Engine::Node& desk = NodeAt("Checkouts/Checkout 1/Counter/Desk");
    PlaceState().FillOpener().Add(50.0);
    ASSERT_TRUE(PlaceState().IsOpen());
    EXPECT_TRUE(Get<Zelt::UI::Switches::Switch>("Checkouts/Checkout 1/Counter/Open").IsOn());
    EXPECT_EQ(desk.LocalScale(), Engine::Vector3::Zero()) << "the counter grows in from nothing";
    // The growth takes 0.25 s; the extra frame lets the last step land on exactly full size.
    Run(0.25 + Frame);
    EXPECT_EQ(desk.LocalScale(), Engine::Vector3::One());

    EXPECT_FALSE(group->IsBusy()) << "the group hears of the opening";
    EXPECT_EQ(group->GetFreePlacesCount(), 4);
    EXPECT_TRUE(group->TryAddVisitor(SpawnVisitor({-4.0f, 0.0f, 6.0f}, {2})));
    EXPECT_EQ(PlaceState().VisitorsInside().Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Shelf, ClosedServicePlace,
                         ::testing::Values(ClosedCase{"ClosedAtStart", false}, ClosedCase{"OpenAtStart", true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace CheckoutTests
