/*
 * Checks position shakes by comparing a node's offset from its origin after each quarter-second
 * frame. SetUp seeds the shared random generator and puts the node at the origin, so every test
 * starts from the same random state. Run starts one shake, steps it through its whole second and
 * returns four offsets: three jolts, then the return. The tests vary strength, fade, randomness,
 * snapping or seed and judge those offsets.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/ShakeTween.h"
#include "support/engine/tween/TweenTestSupport.h"

namespace {

using TweenTests::Near;

// A shake of one second with three jolts: in quarter-second frames the node stands exactly on
// each jolt at 0.25, 0.5 and 0.75 s and back at its origin at 1 s.
class Shake : public TweenTests::TweenFixture {
protected:
    const Engine::Vector3 origin{5, -2, 1};

    void SetUp() override {
        // Shakes draw from this shared generator, so without a fixed seed the offsets would differ
        // from run to run.
        Engine::Random::Shared().Seed(42);
        node.SetLocalPosition(origin);
    }

    // The offsets from the origin after each frame until the shake is over.
    std::vector<Engine::Vector3> Run(const Engine::ShakeOptions& options) {
        // The shake takes its origin from where the node stands now. Each full run brings the node
        // back, which lets a test call Run several times in a row.
        Engine::Tweens::ShakePosition(node, 1.0f, options);
        std::vector<Engine::Vector3> offsets;
        for (int i = 0; i < 4; ++i) {
            Frames(1);
            offsets.push_back(node.LocalPosition() - origin);
        }
        return offsets;
    }

    static Engine::ShakeOptions ThreeJolts() {
        Engine::ShakeOptions options;
        options.Vibrato = 3;
        return options;
    }
};

TEST_F(Shake, JoltsShrinkWhenFadingOutAndTheNodeEndsWhereItStarted) {
    const std::vector<Engine::Vector3> offsets = Run(ThreeJolts());
    // With three jolts the fade takes a third off each time: 1, then 2/3, then 1/3 of the default
    // strength.
    const float sizes[] = {1.0f, 2.0f / 3.0f, 1.0f / 3.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(offsets[i].Magnitude(), sizes[i], 1e-5f) << "jolt " << i;
    }
    EXPECT_TRUE(Near(offsets[3], Engine::Vector3::Zero())) << "the node must be back at its origin";
    EXPECT_FALSE(Engine::Tweens::IsTweening(&node));
}

TEST_F(Shake, WithoutFadeOutEveryJoltHasTheFullStrengthAlongEachAxis) {
    Engine::ShakeOptions options = ThreeJolts();
    options.FadeOut = false;
    options.Strength = {2, 0, 0.5f};
    const std::vector<Engine::Vector3> offsets = Run(options);
    // Stops before offsets[3], the return to the origin, whose length of 0 would fail the last
    // check.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(offsets[i].y, 0.0f) << "an axis of strength 0 stays still";
        EXPECT_LE(std::abs(offsets[i].x), 2.0f + 1e-5f);
        EXPECT_LE(std::abs(offsets[i].z), 0.5f + 1e-5f);
        EXPECT_GT(offsets[i].Magnitude(), 0.0f);
    }
}

TEST_F(Shake, NoRandomnessShakesToAndFroAlongOneLine) {
    Engine::ShakeOptions options = ThreeJolts();
    options.Randomness = 0;
    const std::vector<Engine::Vector3> offsets = Run(options);
    for (std::size_t i = 1; i < 3; ++i) {
        // Normalizing removes the fade, which leaves just the direction; opposite unit vectors
        // have a dot product of -1.
        const Engine::Vector3 a = offsets[i - 1].Normalized();
        const Engine::Vector3 b = offsets[i].Normalized();
        EXPECT_NEAR(Engine::Vector3::Dot(a, b), -1.0f, 1e-4f) << "jolt " << i << " must go straight back";
    }
}

TEST_F(Shake, SnappingRoundsEveryJoltToWholeUnits) {
    Engine::ShakeOptions options = ThreeJolts();
    options.Snapping = true;
    options.FadeOut = false;
    options.Strength = {4, 4, 4};
    const std::vector<Engine::Vector3> offsets = Run(options);
    for (std::size_t i = 0; i < 3; ++i) {
        for (float component : {offsets[i].x, offsets[i].y, offsets[i].z}) {
            EXPECT_EQ(component, std::round(component)) << "jolt " << i;
        }
    }
}

TEST_F(Shake, TheSameSeedShakesTheSameWay) {
    const std::vector<Engine::Vector3> first = Run(ThreeJolts());
    // Seeding again rewinds the generator, which the first run has moved on.
    Engine::Random::Shared().Seed(42);
    const std::vector<Engine::Vector3> second = Run(ThreeJolts());
    Engine::Random::Shared().Seed(7);
    const std::vector<Engine::Vector3> other = Run(ThreeJolts());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Near(first[i], second[i], 0.0f)) << "jolt " << i;
    }
    EXPECT_FALSE(Near(first[0], other[0])) << "another seed must shake another way";
}

TEST_F(Shake, ASlowShakeStillJoltsOnceAndStopsWithItsNode) {
    Engine::ShakeOptions options;
    options.Vibrato = 0;
    Engine::Tweens::ShakePosition(node, 1.0f, options);
    // Half of the one-second shake, where its single jolt peaks.
    Frames(2);
    EXPECT_NEAR((node.LocalPosition() - origin).Magnitude(), 1.0f, 1e-5f) << "one jolt, in the middle";

    Engine::Node& other = scene.CreateNode("Other");
    Engine::Tweens::ShakePosition(other, 1.0f);
    Engine::DestroyImmediate(other);
    Frames(4); // must not touch the destroyed node
    EXPECT_EQ(Engine::TweenManager::Current()->ActiveCount(), 0u);
}

} // namespace
