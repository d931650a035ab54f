/*
 * Follows a checkout's money from its state to the bundles shown on the stack and on into the
 * player's pocket. The first test checks the amount-to-bundles calculation alone; the others load
 * a checkout holding saved money, then pay more in or move the player into the area and step time.
 * Because bundles grow and shrink one after another, the chosen run times decide which of them
 * should be finished at each check.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "state/ServicePlaceState.h"
#include "support/world/service/CheckoutScene.h"
#include "ui/switches/Switch.h"
#include "world/money/MoneyEntity.h"
#include "world/money/MoneyStack.h"

namespace CheckoutTests {
namespace {

using Game::GameWorld::Money::MoneyEntity;
using Game::GameWorld::Money::MoneyStack;

TEST(MoneyStackCount, OneBundleStandsForFiveMoneyAndAnyLessStillShowsOne) {
    struct Case {
        double Amount;
        int Count;
    };
    // Whole fives are counted, but a positive amount shows at least one: 23 gives 4, 0.4 gives 1,
    // zero and below give none. A fifth of 1e12 would not fit a 32-bit int, and the result stops
    // at 200000000.
    const Case cases[] = {{-3.0, 0}, {0.0, 0},  {0.4, 1},  {3.0, 1},  {4.99, 1}, {5.0, 1},
                          {9.99, 1}, {10.0, 2}, {23.0, 4}, {24.9, 4}, {25.0, 5}, {1e12, 200000000}};
    for (const Case& c : cases) {
        EXPECT_EQ(MoneyStack::GetCount(c.Amount), c.Count) << "amount " << c.Amount;
    }
}

class MoneyStackScene : public CheckoutScene {
protected:
    Engine::Node& Bundles() { return NodeAt("Checkouts/Checkout 1/Money stack/Bundles"); }
    Engine::Node& Bundle(std::size_t i) { return Bundles().Child(i); }
    bool AreaSwitchOn() {
        return Get<Zelt::UI::Switches::Switch>("Checkouts/Checkout 1/Money stack/Area/Highlight").IsOn();
    }
    // Growing and shrinking scale the body inside the bundle, while the layout moves the bundle's
    // own node.
    static float BodyScale(Engine::Node& bundle) { return bundle.GetComponent<MoneyEntity>()->Body().LocalScale().x; }
};

// The scene lays layers of 2 by 3 bundles, 0.5 apart across, 0.3 deep and 0.14 high.
TEST_F(MoneyStackScene, TheSavedMoneyIsLaidOutAtOnceInCentredLayers) {
    LoadAndInit(OpenPlace(35.0));
    ASSERT_EQ(stack->ShownCount(), 7);
    // Filled across x first, then along z, then upwards. Bundle 3 is column 1 of row 1, at x 0.25
    // and z 0; bundle 6 is the first of the second layer, one height of 0.14 up.
    const Engine::Vector3 expected[] = {{-0.25f, 0.0f, -0.3f}, {0.25f, 0.0f, -0.3f}, {-0.25f, 0.0f, 0.0f},
                                        {0.25f, 0.0f, 0.0f},   {-0.25f, 0.0f, 0.3f}, {0.25f, 0.0f, 0.3f},
                                        {-0.25f, 0.14f, -0.3f}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Engine::Vector3 at = Bundle(i).LocalPosition();
        EXPECT_NEAR(at.x, expected[i].x, 1e-5f) << "bundle " << i;
        EXPECT_NEAR(at.y, expected[i].y, 1e-5f) << "bundle " << i;
        EXPECT_NEAR(at.z, expected[i].z, 1e-5f) << "bundle " << i;
        EXPECT_EQ(BodyScale(Bundle(i)), 1.0f) << "saved money shows without growing in";
    }
    EXPECT_TRUE(AreaSwitchOn());
}

TEST_F(MoneyStackScene, PaidBundlesGrowInOneAfterTheOtherAndNoMoreThanTheMostAreShown) {
    LoadAndInit(OpenPlace(290.0));
    ASSERT_EQ(stack->ShownCount(), 58);
    // 290 shows 58 bundles; 310 would make 62, so only indexes 58 and 59 are added.
    PlaceState().MoneyStack().Add(20.0);
    EXPECT_EQ(stack->ShownCount(), 60) << "four bundles paid, two of them beyond the 60 shown";
    EXPECT_DOUBLE_EQ(PlaceState().MoneyStack().Value(), 310.0) << "the money beyond is kept all the same";
    EXPECT_EQ(BodyScale(Bundle(58)), 0.0f);
    EXPECT_EQ(BodyScale(Bundle(59)), 0.0f);
    // Bundle 58 is done at 0.2 s; bundle 59 runs from 0.1 s to 0.3 s and is caught halfway.
    Run(0.25);
    EXPECT_FLOAT_EQ(BodyScale(Bundle(58)), 1.0f) << "the first of a batch grows over 0.2 s";
    EXPECT_LT(BodyScale(Bundle(59)), 1.0f) << "the next one starts 0.1 s later";
    Run(0.1);
    EXPECT_FLOAT_EQ(BodyScale(Bundle(59)), 1.0f);
}

TEST_F(MoneyStackScene, MoneyPaidWhileThePlayerStandsThereWaitsForTheNextVisit) {
    LoadAndInit(OpenPlace(10.0));
    MovePlayerTo("Checkouts/Checkout 1/Money stack/Area");
    Run(0.1);
    EXPECT_DOUBLE_EQ(Money(), 10.0);
    EXPECT_FALSE(AreaSwitchOn()) << "an empty stack switches its area off";
    PlaceState().MoneyStack().Add(7.0);
    Run(0.5);
    EXPECT_DOUBLE_EQ(Money(), 10.0) << "standing on does not collect again";
    EXPECT_TRUE(AreaSwitchOn());
    // Collecting happens on entering, so the player has to leave and come back for the 7 to join
    // the 10.
    MovePlayerAway();
    Run(0.1);
    MovePlayerTo("Checkouts/Checkout 1/Money stack/Area");
    Run(0.1);
    EXPECT_DOUBLE_EQ(Money(), 17.0);
    EXPECT_DOUBLE_EQ(PlaceState().MoneyStack().Value(), 0.0);
}

TEST_F(MoneyStackScene, CollectedBundlesShrinkAwayLastFirstAndGoBackToThePool) {
    LoadAndInit(OpenPlace(15.0));
    // Pointers are kept because the bundles leave this parent when they return to the pool, and an
    // index would then find nothing.
    Engine::Node* first = &Bundle(0);
    Engine::Node* last = &Bundle(2);
    const int parked = ParkedBundles();
    MovePlayerTo("Checkouts/Checkout 1/Money stack/Area");
    // The shown count drops to zero when collecting starts, well before the bundles have shrunk.
    RunUntil([&] { return stack->ShownCount() == 0; }, 0.5);
    // The last goes at once, the first 0.2 s later; each shrinks for 0.2 s.
    Run(0.15);
    EXPECT_LT(BodyScale(*last), BodyScale(*first)) << "the last bundle shrinks first";
    // 0.55 s in total, past the 0.4 s at which the first bundle is done.
    Run(0.4);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(last->ActiveSelf());
    EXPECT_EQ(ParkedBundles(), parked + 3);
    EXPECT_EQ(Bundles().ChildCount(), 0u);
}

} // namespace
} // namespace CheckoutTests
