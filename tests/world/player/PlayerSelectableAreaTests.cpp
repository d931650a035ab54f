/*
 * Checks when a PlayerSelectableArea counts as selected, whom it reports as Player and how often
 * it raises SelectionChanged. The AreaSelection tests call the collider callbacks by hand and read
 * a log, in which each entry pairs the direction of the change with the Player seen at that
 * moment. The last test has no such shortcut: a moving body crosses a trigger volume, and the
 * physics steps have to produce the same two events.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "world/player/Player.h"
#include "world/player/PlayerSelectableArea.h"

namespace {

using Game::GameWorld::Player;
using Game::Selectable::PlayerSelectableArea;

// A shelf's area, the player's character, a second character-like body and a box that is not
// the player, with every SelectionChanged noted as "+" or "-" and who was Player at that moment.
class AreaSelection : public ::testing::Test {
protected:
    void SetUp() override { area.SelectionChanged().Add<&AreaSelection::AreaOnSelectionChanged>(this); }
    // Members are destroyed in reverse order, so log goes before driver and its scene.
    // Unsubscribing here keeps a late event from reaching a log that is gone.
    void TearDown() override { area.SelectionChanged().Remove<&AreaSelection::AreaOnSelectionChanged>(this); }

    void AreaOnSelectionChanged(bool selected) {
        // Read inside the event on purpose: on a deselection the area still names its Player here
        // and clears it only afterwards.
        const Player* player = area.Player();
        log.push_back(std::string(selected ? "+" : "-") + (player == &hero     ? "hero"
                                                           : player == &twin   ? "twin"
                                                           : player == nullptr ? "none"
                                                                               : "?"));
    }

    // Has to stay the first member, since the initializers below build the scene and its nodes
    // from it in order of declaration.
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
    // The selection does not change here, so no event is raised, though Player does change. A
    // listener that needs the latest entrant must ask the area again.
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
    // The area does not count who is inside: the hero's leaving ends the selection although the
    // twin was the last to enter. The log therefore says "-twin", and the twin's own exit finds
    // nothing left to deselect.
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
    // Enabling alone does not bring the selection back, so the hero has to enter again before the
    // deactivation can be tested.
    area.ColliderEntered(heroNode);
    area.GetNode().SetActive(false);
    EXPECT_EQ(log.back(), "-hero") << "deactivating the area's node deselects it too";
}

TEST_F(AreaSelection, APlayerDestroyedInsideReadsAsNone) {
    area.ColliderEntered(heroNode);
    // No exit is reported for the destroyed node, so the area stays selected while Player already
    // reads as null.
    Engine::DestroyImmediate(heroNode);
    EXPECT_EQ(area.Player(), nullptr) << "Player must never point at a destroyed character";
    EXPECT_TRUE(area.IsSelected());
}

} // namespace

namespace {

// The character walks through a shelf's trigger volume on the physics of the scene.
TEST(PlayerSelectableAreaTrigger, TheCharacterWalkingThroughSelectsAndDeselectsTheArea) {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Store");
    Engine::Node& areaNode = scene.CreateNode("Shelf area");
    // The area becomes active only after its collider is a trigger of the right size, so it never
    // takes part in the physics as a solid box.
    areaNode.SetActive(false);
    auto& trigger = areaNode.AddComponent<Engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({2.0f, 1.0f, 2.0f});
    auto& area = areaNode.AddComponent<PlayerSelectableArea>();
    areaNode.SetActive(true);

    Engine::Node& heroNode = scene.CreateNode("Hero");
    heroNode.SetPosition({-4.0f, 0.0f, 0.0f});
    // Sits on the same node as the collider and the body, because the area looks for a Player on
    // the node that enters.
    auto& hero = heroNode.AddComponent<Player>();
    heroNode.AddComponent<Engine::CircleCollider>().SetRadius(0.3f);
    auto& body = heroNode.AddComponent<Engine::Rigidbody>();
    // The trigger reaches from x = -1 to 1 and the circle's radius is 0.3, so they touch with the
    // centre at -1.3. At 0.08 per step, the 2.7 from -4 take about 34 steps and the 2.6 across
    // about 33, well within the limits of 60 and 100.
    body.SetVelocity({4.0f, 0.0f, 0.0f});

    std::vector<bool> changes;
    // A lambda cannot be named again for removal, so the handle is kept. The removal at the end
    // comes before changes, which the lambda holds by reference, goes out of scope.
    const Engine::EventHandle changed = area.SelectionChanged().Add([&changes](bool on) { changes.push_back(on); });
    const Player* inside = nullptr;
    // The frame limit turns an area that is never selected into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 60 && inside == nullptr; ++frame) {
        driver.Step(0.02);
        inside = area.Player();
    }
    EXPECT_EQ(inside, &hero) << "walking in must select the area with the character as Player";
    for (int frame = 0; frame < 100 && area.IsSelected(); ++frame) {
        driver.Step(0.02);
    }
    EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "walking out must deselect it, once";
    area.SelectionChanged().Remove(changed);
}

} // namespace
