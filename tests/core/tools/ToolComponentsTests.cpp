/*
 * Tests small scene components: one that sets the target frame rate, one that hides its node at
 * startup, and one that turns children by random angles. The first two act when they come alive,
 * so their effect is checked without stepping a frame, while the rotation is started by an
 * explicit Initialize call. The random source is shared by the process, and the fixture seeds it
 * before each test.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "core/tools/FPSInstaller.h"
#include "core/tools/RandomRotation.h"
#include "core/tools/extensions/StartupDeactivator.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

class ToolComponents : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::Shared().Seed(20260101); }

    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Scene");
};

TEST_F(ToolComponents, FPSInstallerSetsTheTargetFrameRateWhenCreated) {
    Engine::Node& node = scene.CreateNode("FPS");
    node.SetActive(false); // designer data is in place before the node comes alive
    node.AddComponent<Zelt::Tools::FPSInstaller>().SetCountFPS(45);
    // Shows that the inactive component has done nothing yet, and that 45 wasn't already the rate,
    // which would make the next check pass by itself.
    EXPECT_NE(Engine::Time::TargetFrameRate(), 45);
    node.SetActive(true);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 45);
}

class Counter : public Engine::Component {
public:
    int Updates = 0;
    void Update() override { ++Updates; }
};

TEST_F(ToolComponents, StartupDeactivatorHidesItsNodeWhenCreated) {
    Engine::Node& node = scene.CreateNode("Panel");
    // Sits on a child, so a count of 0 proves that hiding the panel also stops what is below it.
    Counter& counter = node.CreateChild("Content").AddComponent<Counter>();
    node.AddComponent<Zelt::Tools::Extensions::StartupDeactivator>();
    EXPECT_FALSE(node.ActiveSelf());
    driver.StepFrames(2);
    EXPECT_EQ(counter.Updates, 0) << "nothing under a deactivated node should run";

    // The component must act just once. If it hid the node again on activation, the counter would
    // stay at 0.
    node.SetActive(true); // shown later by whoever owns it, and stays shown
    driver.Step();
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_EQ(counter.Updates, 1);
}

TEST_F(ToolComponents, RandomRotationTurnsEachChildAboutTheVerticalAxis) {
    struct Case {
        int step;
    };
    for (const Case c : {Case{1}, Case{15}, Case{90}}) {
        Engine::Node& node = scene.CreateNode("Decorations");
        for (int i = 0; i < 4; ++i) {
            // The tilt of 30 degrees about x must be gone afterwards: the rotation is replaced,
            // not added to.
            node.CreateChild("Plant").SetLocalRotation(Engine::Quaternion::Euler(30.0f, 0.0f, 0.0f));
        }
        auto& rotation = node.AddComponent<Zelt::Tools::RandomRotation>();
        rotation.SetStep(c.step);

        // The same draws, replayed from the same seed.
        const std::uint64_t seed = 77 + static_cast<std::uint64_t>(c.step);
        // The replay matches only while the component makes one draw per child, in child order. An
        // extra draw would shift the angles that follow.
        Engine::Random replay(seed);
        Engine::Random::Shared().Seed(seed);
        rotation.Initialize();

        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            // The draw is scaled back up by the step: for a step of 15 it lies between 0 and 24,
            // and times 15 the angle lies between 0 and 360.
            const float draw = replay.Range(0.0f, 360.0f / static_cast<float>(c.step));
            const float angle = draw * static_cast<float>(c.step);
            ASSERT_GE(angle, 0.0f);
            ASSERT_LE(angle, 360.0f);
            const Engine::Quaternion expected = Engine::Quaternion::Euler(0.0f, angle, 0.0f);
            const Engine::Quaternion actual = node.Child(i).LocalRotation();
            // A quaternion and its negative describe the same rotation, so the absolute dot
            // product is compared; 1 means equal turns.
            EXPECT_NEAR(std::abs(Engine::Quaternion::Dot(expected, actual)), 1.0f, 1e-5f)
                << "child " << i << " with step " << c.step << " should be turned by " << angle
                << " degrees about y, and nothing else";
        }
    }
}

} // namespace
