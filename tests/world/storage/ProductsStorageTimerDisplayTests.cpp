#include <gtest/gtest.h>

#include "state/ProductState.h"
#include "support/world/StoreRig.h"
#include "world/storage/ProductsStorageTimerDisplay.h"

namespace {

using Game::GameWorld::ProductsStorage;
using Game::GameWorld::ProductsStorageTimerDisplay;
using WorldRig::Frame;

// The small store's apple rack with its timer bar. Apples have one open shelf of 4 places, so
// the rack gives 4 and stops.
class RackTimerBar : public WorldRig::Store {
protected:
    WorldRig::RecordingBar* bar = nullptr;

    void SetUp() override {
        Store::SetUp();
        Build(0.0);
        Engine::Node& display = RackNode().CreateChild("Timer display");
        // Fields are set before the display wakes, as a scene file sets them.
        display.SetActive(false);
        bar = &display.CreateChild("Bar").AddComponent<WorldRig::RecordingBar>();
        auto& component = display.AddComponent<ProductsStorageTimerDisplay>();
        SetRef(component, "_productsStorage", RackNode());
        SetRef(component, "_progressBar", bar->GetNode());
        display.SetActive(true);
    }

    ProductsStorage& Rack() { return *RackNode().GetComponent<ProductsStorage>(); }
    bool IsShown() const { return bar->GetNode().ActiveSelf(); }
};

TEST_F(RackTimerBar, ShowsTheShareStillToRunWhileAProductIsOnItsWayAndHidesWhenTheRackStops) {
    EXPECT_FALSE(IsShown()) << "nothing on its way";
    Enter(RackNode());
    EXPECT_TRUE(IsShown());
    EXPECT_FLOAT_EQ(bar->Value, 1.0f) << "the whole second still to run";
    Run(0.25);
    EXPECT_FLOAT_EQ(bar->Value, 0.75f);
    Run(0.75);
    ASSERT_EQ(storage->Count(), 1);
    EXPECT_TRUE(IsShown()) << "the next product is on its way at once";
    EXPECT_FLOAT_EQ(bar->Value, 1.0f);
    Run(3.0);
    ASSERT_EQ(storage->Count(), 4);
    EXPECT_FALSE(IsShown()) << "every apple place is taken: the rack stops, and so does its bar";
}

TEST_F(RackTimerBar, LeavingHidesTheBarAndComingBackShowsItFromTheStart) {
    Enter(RackNode());
    Run(0.5);
    Leave(RackNode());
    EXPECT_FALSE(IsShown());
    Enter(RackNode());
    EXPECT_TRUE(IsShown());
    EXPECT_FLOAT_EQ(bar->Value, 1.0f);
}

// The rack may be set up again (a second start of the world); the bar that woke with the first
// set-up must follow the timer that runs now.
TEST_F(RackTimerBar, ARackSetUpAgainKeepsItsBarFollowingIt) {
    Rack().Init(*business->Products().GetItem(1));
    Enter(RackNode());
    EXPECT_TRUE(IsShown());
    Run(0.5);
    EXPECT_FLOAT_EQ(bar->Value, 0.5f);
}

} // namespace
