/*
 * Checks the text that shows the store's prestige against what a shelf requires, along with the
 * switch that turns on when the requirement is met. Opening shelf 2 brings shelf 3 into view and
 * starts the display, and each apple upgrade then adds one to the number. The recording text keeps
 * both the last value and the count of writes, so the tests can tell a silent display from one
 * that repeats itself.
 */
#include <gtest/gtest.h>

#include "state/ProductState.h"
#include "support/world/StoreRig.h"
#include "ui/switches/Switch.h"
#include "world/shelves/RequiredPrestigeDisplay.h"

namespace {

using Game::GameWorld::RequiredPrestigeDisplay;

// The small store with shelf 3 asking for prestige 5. At the start the store has prestige 1
// (apples at level 1); opening shelf 2 brings bread in (prestige 2) and shelf 3 into view.
class RequiredPrestige : public WorldRig::Store {
protected:
    WorldRig::RecordingText* text = nullptr;
    RequiredPrestigeDisplay* display = nullptr;
    Zelt::UI::Switches::Switch* prestigeSwitch = nullptr;

    void SetUp() override {
        Store::SetUp();
        Game::Core::DesignData design = WorldRig::SmallDesign();
        // Shelves are indexed from 0 here but looked up by id from 1, so index 2 is shelf 3.
        design.Shelves[2].RequiredPrestige = 5;
        Build(2000.0, {}, design);
        Engine::Node& shelf = Shelf(3).GetNode();
        Engine::Node& label = shelf.CreateChild("Prestige");
        text = &label.AddComponent<WorldRig::RecordingText>();
        display = &label.AddComponent<RequiredPrestigeDisplay>();
        SetRef(*display, "_prestigeDisplay", label);
        prestigeSwitch = &shelf.CreateChild("Prestige switch").AddComponent<Zelt::UI::Switches::Switch>();
        SetRef(Shelf(3), "_requiredPrestigeDisplay", label);
        SetRef(Shelf(3), "_prestigeSwitch", prestigeSwitch->GetNode());
        // Build has already set the shelf up without these references, so it is initialised again
        // with the same state once they are in place.
        Shelf(3).Init(ShelfState(3));
    }

    void RaiseApples() { business->Products().GetItem(1)->Upgradable().Upgrade(); }
};

TEST_F(RequiredPrestige, ShowsTheStoresPrestigeOverTheShelfsFromTheMomentTheShelfComesIntoView) {
    ASSERT_FALSE(Shelf(3).GetNode().ActiveInHierarchy());
    EXPECT_EQ(text->Writes, 0) << "a display out of view writes nothing";
    ShelfState(2).FillOpener().Add(1000.0);
    ASSERT_TRUE(Shelf(3).GetNode().ActiveInHierarchy());
    EXPECT_EQ(text->Value, "3/5") << "apples 1 and bread 2, of the 5 asked";
    RaiseApples();
    EXPECT_EQ(text->Value, "4/5");
    EXPECT_FALSE(prestigeSwitch->IsOn());
}

// Once the gate is met the display goes on counting: hiding it is the prestige switch's
// business (its targets are design data), not the display's.
TEST_F(RequiredPrestige, KeepsCountingPastTheGateWhileThePrestigeSwitchTurnsOn) {
    ShelfState(2).FillOpener().Add(1000.0);
    RaiseApples();
    // Apples at level 3 and bread's 2 make exactly 5, the boundary at which the switch must
    // already be on.
    RaiseApples();
    EXPECT_EQ(text->Value, "5/5");
    EXPECT_TRUE(prestigeSwitch->IsOn()) << "the gate is met at the requirement itself";
    RaiseApples();
    EXPECT_EQ(text->Value, "6/5") << "neither capped at the requirement nor stopped";
    EXPECT_TRUE(display->GetNode().ActiveSelf());
}

TEST_F(RequiredPrestige, ASwitchedOffDisplayCatchesUpWhenBackAndALetGoOneNoLongerFollows) {
    ShelfState(2).FillOpener().Add(1000.0);
    display->GetNode().SetActive(false);
    // Writes are counted because an unwanted rewrite of the same text would leave the value
    // unchanged.
    const int writes = text->Writes;
    RaiseApples();
    EXPECT_EQ(text->Writes, writes) << "switched off, it does not follow";
    display->GetNode().SetActive(true);
    EXPECT_EQ(text->Value, "4/5") << "back on, it shows the prestige of now";

    Shelf(3).Destroy();
    // Counted after the destruction, so anything written during it is not held against the
    // display.
    const int afterDestroy = text->Writes;
    RaiseApples();
    EXPECT_EQ(text->Writes, afterDestroy) << "the shelf's condition is gone, and the display with it";
    // Switching off and on is what made the display catch up earlier, so it is the step most
    // likely to revive a dropped link.
    display->GetNode().SetActive(false);
    display->GetNode().SetActive(true);
    EXPECT_EQ(text->Writes, afterDestroy) << "nor does it come back to a condition that is gone";
}

} // namespace
