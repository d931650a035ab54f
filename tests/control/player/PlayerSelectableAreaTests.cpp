/*
 * Calls a selectable area's trigger callbacks directly and checks whom it takes for its player and
 * when it announces a change. The fixture builds a new scene for each test and turns every
 * announcement into a log entry, so a test can compare the order of events as well as what a
 * listener could read at that moment. The latest entrant replaces the earlier one, a single exit
 * ends the selection, and disabling the area or deactivating its node ends it too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/player/PlayerSelectableArea.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "world/player/Player.h"

namespace {

using Game::GameWorld::Player;
using Game::Selectable::PlayerSelectableArea;

// A shelf's area, the player's character, a second character-like body and a box that is not
// the player, with every SelectionChanged noted as "+" or "-" and who was Player at that moment.
class AreaSelection : public ::testing::Test {
protected:
    void SetUp() override { area.SelectionChanged().Add<&AreaSelection::AreaOnSelectionChanged>(this); }
    // The log is destroyed before the driver, so the listener has to be gone by then: a selection
    // change raised while the scene is torn down would otherwise write to a dead log.
    void TearDown() override { area.SelectionChanged().Remove<&AreaSelection::AreaOnSelectionChanged>(this); }

    void AreaOnSelectionChanged(bool selected) {
        // Read inside the callback because Player is cleared on deselection; a read made
        // afterwards would give "-none" where the tests expect "-hero".
        const Player* player = area.Player();
        log.push_back(std::string(selected ? "+" : "-") + (player == &hero    ? "hero"
                                                           : player == &twin  ? "twin"
                                                           : player == nullptr ? "none"
                                                                               : "?"));
    }

    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Store");
    PlayerSelectableArea& area = scene.CreateNode("Shelf area").AddComponent<PlayerSelectableArea>();
    Engine::Node& heroNode = scene.CreateNode("Hero");
    Player& hero = heroNode.AddComponent<Player>();
    Engine::Node& twinNode = scene.CreateNode("Twin");
    Player& twin = twinNode.AddComponent<Player>();
    Engine::Node& box = scene.CreateNode("Box");
    std::vector<std::string> log;
};

TEST_F(AreaSelection, EnteringTwiceSelectsOnceButTheLastEntrantIsPlayer) {
    area.ColliderEntered(heroNode);
    EXPECT_TRUE(area.IsSelected());
    EXPECT_EQ(area.Player(), &hero);
    area.ColliderEntered(twinNode);
    EXPECT_EQ(area.Player(), &twin) << "the second entrant must become Player";
    area.ColliderEntered(box);
    EXPECT_TRUE(area.IsSelected());
    EXPECT_EQ(area.Player(), nullptr) << "an entrant without a Player component leaves Player empty";
    EXPECT_EQ(log, (std::vector<std::string>{"+hero"})) << "SelectionChanged(true) must be raised once";
}

TEST_F(AreaSelection, AnyLeaverDeselectsEvenWithAnotherStillInside) {
    area.ColliderEntered(heroNode);
    area.ColliderEntered(twinNode);
    // The hero is the one leaving, yet the entry is "-twin": the twin entered last and is still
    // Player when the listeners run.
    area.ColliderExited(heroNode);
    EXPECT_FALSE(area.IsSelected());
    EXPECT_EQ(area.Player(), nullptr) << "Player must be cleared on leaving";
    area.ColliderExited(twinNode);
    EXPECT_EQ(log, (std::vector<std::string>{"+hero", "-twin"}))
        << "one deselection, whose listeners still see who was inside";

    area.ColliderEntered(heroNode);
    EXPECT_EQ(log.back(), "+hero") << "the area must be selectable again";
}

TEST_F(AreaSelection, DisablingDeselectsAndADisabledAreaNoticesNobody) {
    area.SetEnabled(false);
    EXPECT_TRUE(log.empty()) << "disabling an area that is not selected raises nothing";

    area.SetEnabled(true);
    area.ColliderEntered(heroNode);
    area.SetEnabled(false);
    EXPECT_FALSE(area.IsSelected());
    EXPECT_EQ(area.Player(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"+hero", "-hero"}));

    area.ColliderEntered(heroNode);
    EXPECT_FALSE(area.IsSelected()) << "a disabled area must not be selected by its trigger";
    area.GetNode().SetActive(true);
    area.SetEnabled(true);
    // Logs a new "+hero", so the "-hero" checked below cannot be the entry left by the earlier
    // disabling.
    area.ColliderEntered(heroNode);
    area.GetNode().SetActive(false);
    EXPECT_EQ(log.back(), "-hero") << "deactivating the area's node deselects it too";
}

TEST_F(AreaSelection, APlayerDestroyedInsideReadsAsNone) {
    area.ColliderEntered(heroNode);
    // Takes effect without a driver step and leaves heroNode and hero dangling, so neither may be
    // used after this line. It does not count as an exit, which is why the area stays selected.
    Engine::DestroyImmediate(heroNode);
    EXPECT_EQ(area.Player(), nullptr) << "Player must never point at a destroyed character";
    EXPECT_TRUE(area.IsSelected());
}

} // namespace
