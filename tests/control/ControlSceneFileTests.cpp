/*
 * Writes a small scene as JSON to a temporary file, loads it and checks that the components named
 * in it find one another and work together. The component types are registered before the load,
 * which has to turn type names into components. A scripted key press and one frame then drive the
 * chain from keyboard to movement control, and the same frame places the camera.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "control/ControlUpdater.h"
#include "control/KeyboardControl.h"
#include "control/MovementInputControl.h"
#include "control/TouchControl.h"
#include "control/ZeltInput.h"
#include "control/camera/CameraFollow.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/headless/ScriptedInput.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/SceneFiles.h"
#include "game/GameComponents.h"
#include "support/TemporaryFolder.h"
#include "world/player/Player.h"
#include "world/player/PlayerSelectableArea.h"
#include "world/player/PlayerSelectableGroup.h"

namespace {

// The player's rig as a scene file names it: every designer-set reference resolved before the
// components wake.
constexpr const char* RigScene = R"({"nodes": [
  {"name": "Control", "components": [
    {"type": "ControlUpdater"},
    {"type": "KeyboardControl"},
    {"type": "TouchControl"},
    {"type": "MovementInputControl", "fields": {
      "_controlUpdater": "Control", "_keyboardControl": "Control", "_touchControl": "Control"}}]},
  {"name": "Player", "transform": {"position": [4, 0, 2]}, "components": [{"type": "Player"}]},
  {"name": "Camera", "components": [{"type": "CameraFollow", "fields": {
    "_camera": "Camera", "_target": "Player", "offset": [0, 10, -6], "_smoothSpeed": 0}}]},
  {"name": "Counter", "components": [{"type": "PlayerSelectableGroup", "fields": {"_areas": ["Counter/Left", "Counter/Right"]}}],
   "children": [
     {"name": "Left", "components": [{"type": "PlayerSelectableArea"}]},
     {"name": "Right", "components": [{"type": "PlayerSelectableArea"}]}]}
]})";

TEST(ControlComponents, LoadFromASceneFileAndWorkTogether) {
    Zelt::RegisterGameComponents();
    TestSupport::TemporaryFolder folder;
    const auto file = folder / "Rig.json";
    // The stream is a temporary that dies at the end of this statement, which flushes and closes
    // the file before Load opens it.
    std::ofstream(file) << RigScene;

    Engine::HeadlessDriver driver;
    Engine::ScriptedInput input(driver);
    Engine::Scene& scene = driver.Scenes().CreateScene("Game");
    Engine::SceneFiles::Load(scene, file.string());

    auto* control = scene.Find("Control")->GetComponent<Zelt::Control::MovementInputControl>();
    ASSERT_NE(control, nullptr);
    input.Press(Engine::Key::W);
    driver.Step();
    EXPECT_TRUE(control->IsActive()) << "the control must hear its updater and read its keyboard";
    EXPECT_EQ(control->Magnitude(), Engine::Vector3(0, 0, 1));

    const Engine::Vector3 camera = scene.Find("Camera")->Position();
    // The goal is the player's position plus the offset, (4, 0, 2) + (0, 10, -6) = (4, 10, -4).
    // The scene sets _smoothSpeed to 0, so a single frame is enough to get there.
    EXPECT_LT(Engine::Vector3::Distance(camera, {4, 10, -4}), 1e-3f) << "the camera must follow the player";

    auto* group = scene.Find("Counter")->GetComponent<Game::Selectable::PlayerSelectableGroup>();
    ASSERT_EQ(group->Areas().size(), 2u);
    // The areas keep the order of the list in the scene text, so index 1 is the right one.
    EXPECT_EQ(group->Areas()[1].Get(),
              scene.Find("Counter/Right")->GetComponent<Game::Selectable::PlayerSelectableArea>());
    // The collider event is called directly, so no physics or movement is needed; the area picks
    // the Player component out of the node that entered.
    group->Areas()[0]->ColliderEntered(*scene.Find("Player"));
    EXPECT_EQ(group->Areas()[0]->Player(), scene.Find("Player")->GetComponent<Game::GameWorld::Player>());

    // The switch is static and would stay on for later tests in the same process, one of which
    // asserts that input starts off.
    Zelt::ZeltInput::SetIsEnabled(false);
}

} // namespace
