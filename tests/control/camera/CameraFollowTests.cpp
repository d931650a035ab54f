#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "control/camera/CameraFollow.h"
#include "control/camera/SmoothDamp.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

using Engine::Vector3;

struct FollowCase {
    const char* name;
    double frame;      // seconds per frame
    float smoothSpeed; // in physics steps of 0.02 s
};

// From far behind, the camera closes in on the character's offset point every frame, never
// passing it, and settles there; frames much longer than the smoothing time included.
TEST(CameraFollow, ClosesInOnTheTargetWithoutOvershootAtAnyFrameRate) {
    const FollowCase cases[] = {
        {"60 fps, 10 steps", 1.0 / 60.0, 10.0f},
        {"10 fps, 10 steps", 0.1, 10.0f},
        {"2 fps, 10 steps", 0.5, 10.0f},
        {"60 fps, 1 step", 1.0 / 60.0, 1.0f},
        {"60 fps, no smoothing", 1.0 / 60.0, 0.0f},
    };
    const Vector3 offset(0.0f, 12.0f, -9.0f);
    const Vector3 targetPosition(10.0f, 0.0f, 4.0f);
    const Vector3 goal = targetPosition + offset;
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::HeadlessDriver driver;
        Engine::Scene& scene = driver.Scenes().CreateScene("Store");
        Engine::Node& camera = scene.CreateNode("Camera");
        Engine::Node& player = scene.CreateNode("Player");
        player.SetPosition(targetPosition);
        camera.SetPosition({0.0f, 12.0f, -9.0f});
        auto& follow = scene.CreateNode("Follow").AddComponent<Game::CameraControl::CameraFollow>();
        follow.Set(&camera, &player, offset, c.smoothSpeed);

        float lastDistance = Vector3::Distance(camera.Position(), goal);
        for (int frame = 0; frame < 300; ++frame) {
            driver.Step(c.frame);
            const Vector3 p = camera.Position();
            ASSERT_LE(p.x, goal.x + 1e-4f) << "the camera passed the target in frame " << frame;
            ASSERT_LE(p.z, goal.z + 1e-4f) << "the camera passed the target in frame " << frame;
            const float distance = Vector3::Distance(p, goal);
            ASSERT_LE(distance, lastDistance + 1e-5f) << "the camera went back in frame " << frame;
            lastDistance = distance;
        }
        EXPECT_LT(lastDistance, 1e-3f) << "the camera did not settle on the target";
        EXPECT_LT(follow.Velocity().Magnitude(), 1e-2f) << "the camera did not come to rest";
    }
}

TEST(CameraFollow, TakesTheSmoothingTimeFromTheFixedStepAndTheStepFromTheFrame) {
    // smoothTime = 10 x 0.05 s = 0.5 s; after one frame of 0.1 s from rest a critically damped
    // spring has covered 1 - (1 + x) e^-x of the way, x = 2 x 0.1 / 0.5.
    Engine::HeadlessDriver driver;
    Engine::Time::SetFixedDeltaTime(0.05f);
    Engine::Scene& scene = driver.Scenes().CreateScene("Store");
    Engine::Node& camera = scene.CreateNode("Camera");
    Engine::Node& player = scene.CreateNode("Player");
    player.SetPosition({1.0f, 0.0f, 0.0f});
    scene.CreateNode("Follow").AddComponent<Game::CameraControl::CameraFollow>().Set(&camera, &player, {}, 10.0f);
    driver.Step(0.1);
    const double x = 0.4;
    EXPECT_NEAR(camera.Position().x, 1.0 - (1.0 + x) * std::exp(-x), 2e-3);

    // A paused game (time scale 0) holds the camera still.
    Engine::Time::SetTimeScale(0.0f);
    const Vector3 held = camera.Position();
    driver.StepFrames(5, 0.1);
    EXPECT_EQ(camera.Position(), held) << "a frame without game time must not move the camera";
}

TEST(SmoothDamp, StopsOnTheGoalInsteadOfSwingingPast) {
    // Coming in fast, a long step would carry the spring past the goal.
    Vector3 velocity(50.0f, 0.0f, 0.0f);
    const Vector3 p = Game::CameraControl::SmoothDamp({0, 0, 0}, {1, 0, 0}, velocity, 0.1f, 0.2f);
    EXPECT_EQ(p, Vector3(1, 0, 0));
    EXPECT_EQ(velocity, Vector3::Zero());

    Vector3 resting;
    EXPECT_EQ(Game::CameraControl::SmoothDamp({3, 4, 5}, {0, 0, 0}, resting, 0.3f, 0.0f), Vector3(3, 4, 5))
        << "a zero step changes nothing";
}

} // namespace
