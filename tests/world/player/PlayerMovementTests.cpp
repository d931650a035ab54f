/*
 * Holds a fake stick in a given position, runs the player's movement for half a second and checks
 * the resulting speed, run animation and facing. The stick feeds PlayerMovement, which drives the
 * Rigidbody and, through PlayerAnimations, the animator's IsRun parameter. The character is put
 * together while its node is inactive, then activated, and only then given its stick by Init.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "control/InputControl.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/world/WorldRig.h"
#include "world/player/PlayerAnimations.h"
#include "world/player/PlayerMovement.h"

namespace {

// A stick held where the test says.
class HeldStick : public Zelt::Control::InputControl {
public:
    bool IsActive() const override { return _active; }
    Engine::Vector3 Magnitude() const override { return _magnitude; }
    // Takes the two values independently, so a case can be deflected but inactive, or active but
    // centred.
    void Hold(bool active, Engine::Vector3 magnitude) {
        SetIsActive(active);
        SetMagnitude(magnitude);
    }

protected:
    void SetIsActive(bool active) override { _active = active; }
    void SetMagnitude(Engine::Vector3 magnitude) override { _magnitude = magnitude; }

private:
    bool _active = false;
    Engine::Vector3 _magnitude;
};

struct StickCase {
    const char* Name;
    bool Active;
    Engine::Vector3 Stick;
    // The expected horizontal speed; a value of 0 also skips the check of the facing.
    float Speed;
    bool Runs;
};

class PlayerMovementTest : public WorldRig::Fixture, public ::testing::WithParamInterface<StickCase> {};

TEST_P(PlayerMovementTest, TheCharacterWalksAtFullSpeedWhateverTheDeflectionAndRunsOnlyWhileMoved) {
    const StickCase& c = GetParam();
    Engine::Node& player = PlayerNode();
    // Keeps the components from running half wired: the node goes active only once the references,
    // the speed and the animator's parameter are set.
    player.SetActive(false);
    auto& body = player.AddComponent<Engine::Rigidbody>();
    player.AddComponent<Engine::CircleCollider>();
    Engine::Node& model = player.CreateChild("Model");
    auto& animator = model.AddComponent<Engine::Animator>();
    // Gives the animator the one bool that the test reads back, starting at false, so a true can
    // only come from the movement.
    Set(animator, "_parameters", Engine::DataValue::Array({[] {
            Engine::DataValue run = Engine::DataValue::Object();
            run.Set("Name", "IsRun");
            run.Set("Value", false);
            return run;
        }()}));
    auto& animations = player.AddComponent<Game::GameWorld::PlayerAnimations>();
    SetRef(animations, "_animator", model);
    auto& movement = player.AddComponent<Game::GameWorld::PlayerMovement>();
    SetRef(movement, "_physicsBody", player);
    SetRef(movement, "_playerAnimations", player);
    Set(movement, "_speed", 4.0);
    auto& stick = scene.CreateNode("Stick").AddComponent<HeldStick>();
    player.SetActive(true);
    movement.Init(stick);

    stick.Hold(c.Active, c.Stick);
    // Long enough for the character to turn as well, since the facing is checked after the same
    // run.
    Run(0.5);
    const Engine::Vector3 velocity = body.Velocity();
    // Measures the length on the ground plane, leaving y out. For "Slight" the stick is only about
    // 0.14 long, yet x and z must each reach about -2.83 to give 4.
    EXPECT_NEAR(std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z), c.Speed, 1e-3f);
    EXPECT_EQ(animator.GetBool("IsRun"), c.Runs);
    // Without movement there is no heading to compare, and a centred stick would ask for 0 > 0.
    if (c.Speed > 0.0f) {
        const Engine::Vector3 forward = player.Forward();
        // The dot product divided by the stick's length is the cosine of the angle between them,
        // so above 0.9 means within about 26 degrees of the stick's direction.
        EXPECT_GT(forward.x * c.Stick.x + forward.z * c.Stick.z,
                  0.9f * std::sqrt(c.Stick.x * c.Stick.x + c.Stick.z * c.Stick.z))
            << "it has turned to where it walks";
    }
}

// The last two cases separate the inputs: "Released" keeps a full deflection but is inactive, so
// nothing happens, while "CentredWhileHeld" stands still and yet runs its animation, because IsRun
// follows the active flag and not the speed.
INSTANTIATE_TEST_SUITE_P(Sticks, PlayerMovementTest,
                         ::testing::Values(StickCase{"Full", true, {1.0f, 0.0f, 0.0f}, 4.0f, true},
                                           StickCase{"Half", true, {0.0f, 0.0f, 0.5f}, 4.0f, true},
                                           StickCase{"Slight", true, {-0.1f, 0.0f, -0.1f}, 4.0f, true},
                                           StickCase{"Released", false, {1.0f, 0.0f, 0.0f}, 0.0f, false},
                                           StickCase{"CentredWhileHeld", true, {0.0f, 0.0f, 0.0f}, 0.0f, true}),
                         [](const ::testing::TestParamInfo<StickCase>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

} // namespace
