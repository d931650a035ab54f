/*
 * Plays the demo scene through simulated touches and keys and checks where the character and the
 * camera end up. The tests load the scene, feed input, step the driver by the fixture's frame
 * length and read positions back from the scene nodes. Input acts only once the driver steps, so
 * presses and lifts are followed by a step before results are read. One test also shows that an
 * open window holds the walker still until it is closed.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "engine/input/Key.h"
#include "engine/math/Vector3.h"
#include "support/uidemo/UiDemoFixture.h"

namespace {

using UiDemoTests::Frame;
using UiDemoTests::UiDemoFixture;

// Where the scene file puts the camera, from the character.
constexpr Engine::Vector3 CameraOffset{0.0f, 12.0f, -10.5f};
// The walker's speed and the floor radius it keeps to, from the scene file.
constexpr float Speed = 4.0f;
constexpr float Radius = 6.0f;
// An empty spot of the field, away from every control.
constexpr Engine::Vector2 Field{360.0f, 560.0f};

class UiDemoMovement : public UiDemoFixture {
protected:
    Engine::Vector3 Character() const { return NodeAt(UiDemo::Paths::Character).Position(); }
    bool JoystickShown() const { return NodeAt(UiDemo::Paths::Joystick).ActiveSelf(); }

    // The step after the release gives the scene a frame with the key up, so the next read or
    // input doesn't start with the key still held.
    void Hold(Engine::Key key, double seconds) {
        input.Press(key);
        driver.RunFor(seconds, Frame);
        input.Release(key);
        driver.Step(Frame);
    }
};

TEST_F(UiDemoMovement, ADragWalksTheCharacterAlongTheCamerasRightAndShowsTheJoystick) {
    LoadDemo();
    const Engine::Vector3 start = Character();
    input.BeginTouch(0, Field);
    driver.Step(Frame);
    EXPECT_TRUE(JoystickShown()) << "the joystick appears where the finger went down";
    // One pixel is the smallest whole-pixel drag, so full speed here means the drag's length does
    // not scale the walk.
    input.MoveTouch(0, {Field.x + 1.0f, Field.y});
    driver.RunFor(0.5, Frame);
    input.EndTouch(0, {Field.x + 1.0f, Field.y});
    driver.Step(Frame);
    EXPECT_FALSE(JoystickShown()) << "the joystick goes when the finger lifts";

    // Half a second at speed 4 makes 2 units along x. The 0.15 tolerance allows for a frame or so
    // of difference, while z and y may hardly change at all.
    const Engine::Vector3 moved = Character() - start;
    EXPECT_NEAR(moved.x, Speed * 0.5f, 0.15f) << "a one-pixel drag walks at full speed, screen right is world +x";
    EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f) << "the character stays on the floor";
}

TEST_F(UiDemoMovement, TheKeysWalkTheCharacterAndTheCameraFollows) {
    LoadDemo();
    Hold(Engine::Key::W, 0.5);
    EXPECT_NEAR(Character().z, Speed * 0.5f, 0.15f) << "W walks away from the camera";
    EXPECT_NEAR(Character().x, 0.0f, 1e-4f);
    // The camera trails the character, so it gets a second without input before its distance to
    // the offset point is measured.
    driver.RunFor(1.0, Frame);
    const Engine::Vector3 camera = NodeAt("Camera").Position();
    EXPECT_LT(Engine::Vector3::Distance(camera, Character() + CameraOffset), 0.01f) << "the camera catches up";
}

TEST_F(UiDemoMovement, TheCharacterStaysOnTheFloor) {
    LoadDemo();
    // Three seconds at speed 4 would cover 12 units, twice the floor radius, so ending at 6 can
    // only come from the limit.
    Hold(Engine::Key::D, 3.0);
    EXPECT_NEAR(Character().x, Radius, 1e-3f) << "walking on stops at the floor's edge";
}

TEST_F(UiDemoMovement, AnOpenWindowStopsTheCharacter) {
    LoadDemo();
    OpenSettings();
    const Engine::Vector3 start = Character();
    // Both ways of steering, key and touch, are tried before the position is compared, so one
    // exact comparison covers the two.
    Hold(Engine::Key::D, 0.5);
    input.BeginTouch(0, Field);
    driver.Step(Frame);
    EXPECT_FALSE(JoystickShown()) << "no joystick over an open window";
    input.EndTouch(0, Field);
    driver.Step(Frame);
    EXPECT_EQ(Character(), start) << "input is ignored while a window is open";

    Click(UiDemo::Paths::SettingsClose);
    Settle();
    // The same half second of D that moved nothing before should now cover about 2 units. The
    // check asks for more than 1, enough to tell walking from standing.
    Hold(Engine::Key::D, 0.5);
    EXPECT_GT(Character().x, start.x + 1.0f) << "closing the window gives the control back";
}

} // namespace
