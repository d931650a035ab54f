#pragma once

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace TweenTests {

// Frames of a quarter of a second: exact in floats, so times add up without rounding.
constexpr double Frame = 0.25;

inline ::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-5f) {
    if ((actual - expected).Magnitude() <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << "), expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ")";
}

inline ::testing::AssertionResult Near(Engine::Quaternion actual, Engine::Quaternion expected) {
    const float angle = Engine::Quaternion::Angle(actual, expected);
    if (angle <= 0.05f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// A headless runtime with one scene and a node to move, stepped in quarter-second frames.
class TweenFixture : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Tweens");
    Engine::Node& node = scene.CreateNode("Mover");
    // What the tests' callbacks did, as "what@frame".
    std::vector<std::string> journal;

    void Frames(int count, double delta = Frame) { driver.StepFrames(count, delta); }
    std::int64_t FrameNumber() const { return Engine::Time::FrameCount(); }
    // A callback that writes `what` with the frame it came in.
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(FrameNumber())); };
    }
    // A linear float tween from 0 towards `end` on `value`.
    Engine::Tween FloatTween(float& value, float end, float duration) {
        return Engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Engine::Ease::Linear);
    }
};

using Journal = std::vector<std::string>;

} // namespace TweenTests
