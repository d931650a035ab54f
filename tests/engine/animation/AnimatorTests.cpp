/*
 * Tests the Animator that moves a character's body node by code: it bobs, rolls and leans the body
 * while walk or run parameters are set. The fixture creates the body at rest with a controller on
 * it, and Watch steps frames of 1/60 s while recording the extremes of the pose. Tests switch
 * parameters, let time pass, and compare the recorded range, the blend weight or the node's
 * transform. The last test builds a separate controller from designer data, which is set before
 * its node is activated.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/EngineComponents.h"
#include "engine/serialization/FieldAccess.h"

namespace {

using Engine::Animator;

constexpr Engine::Vector3 Rest{0.0f, 0.0f, 0.0f};

// A character's body node under its root, with the controller on it.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterEngineComponents();
        Engine::Node& root = Scene.CreateNode("Visitor");
        Body = &root.CreateChild("Model");
        Body->SetLocalPosition(Rest);
        Controller = &Body->AddComponent<Animator>();
    }

    // The lowest and highest the body stands, and the largest roll to either side (degrees),
    // over `seconds` of 1/60 s frames.
    struct Range {
        // The height limits start far outside real values, so the first frame replaces both. The
        // rolls and the lean start at 0 and stay there if the body never turns that way.
        float Low = 1e9f;
        float High = -1e9f;
        float RollLeft = 0.0f;
        float RollRight = 0.0f;
        float Lean = 0.0f;
    };
    Range Watch(double seconds) {
        Range range;
        // A part of a frame is cut off: 2.0 seconds make 120 frames, 0.3 seconds make 18.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            Driver.Step(1.0 / 60.0);
            const float y = Body->LocalPosition().y;
            range.Low = std::min(range.Low, y);
            range.High = std::max(range.High, y);
            const Engine::Vector3 euler = Body->LocalRotation().EulerAngles();
            // Brings angles above 180 into the negative range, so 357 degrees counts as -3.
            // Without this a slight roll to the right would be recorded as a huge one to the left.
            const float roll = euler.z > 180.0f ? euler.z - 360.0f : euler.z;
            range.RollLeft = std::max(range.RollLeft, roll);
            range.RollRight = std::min(range.RollRight, roll);
            const float pitch = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
            range.Lean = std::max(range.Lean, pitch);
        }
        return range;
    }

    Engine::HeadlessDriver Driver;
    Engine::Scene& Scene = Driver.Scenes().CreateScene("Animation");
    // Points to a node owned by the scene, as Controller points to a component on it; neither is
    // deleted here.
    Engine::Node* Body = nullptr;
    Animator* Controller = nullptr;
};

TEST_F(AnimatorTest, ParametersAreFoundByTheirHashedIds) {
    const int walk = Animator::StringToHash("IsWalk");
    EXPECT_EQ(walk, Animator::StringToHash("IsWalk")) << "a name must always give the same id";
    EXPECT_NE(walk, Animator::StringToHash("IsRun"));
    EXPECT_TRUE(Controller->HasParameter(walk));
    EXPECT_TRUE(Controller->HasParameter(Animator::StringToHash("IsRun")));
    EXPECT_FALSE(Controller->GetBool(walk)) << "the declared parameters start off";

    Controller->SetBool(walk, true);
    EXPECT_TRUE(Controller->GetBool("IsWalk"));
    Controller->SetBool("IsWalk", false);
    EXPECT_FALSE(Controller->GetBool(walk));
}

TEST_F(AnimatorTest, AParameterThatIsNotDeclaredIsIgnoredAndLoggedOnce) {
    Engine::LogCapture log;
    Controller->SetBool("IsJump", true);
    Controller->SetBool("IsJump", true);
    EXPECT_FALSE(Controller->GetBool("IsJump"));
    // Two writes and one read of the unknown name have happened by now, and they share a single
    // warning.
    ASSERT_EQ(log.Warnings().size(), 1u) << "one warning per controller, not one per frame";
    EXPECT_NE(log.Warnings()[0].find("'Model'"), std::string::npos) << log.Warnings()[0];
}

TEST_F(AnimatorTest, AWalkBobsTheBodyAboveItsRestAndRollsItToBothSides) {
    Controller->SetBool("IsWalk", true);
    const Range walk = Watch(2.0);
    EXPECT_GE(walk.Low, Rest.y - 1e-5f) << "the body never sinks below where it rests";
    EXPECT_NEAR(walk.High, 0.06f, 0.01f) << "each step lifts the body by the designed bounce";
    EXPECT_GT(walk.RollLeft, 2.0f);
    EXPECT_LT(walk.RollRight, -2.0f);
    // Pitch must stay near 0 for a walk; the run test below expects about 12 degrees from the same
    // measurement.
    EXPECT_NEAR(walk.Lean, 0.0f, 0.01f) << "only a run leans forwards";
}

TEST_F(AnimatorTest, ARunStepsHigherAndLeansForwards) {
    Controller->SetBool("IsRun", true);
    const Range run = Watch(2.0);
    EXPECT_NEAR(run.High, 0.11f, 0.015f);
    EXPECT_NEAR(run.Lean, 12.0f, 0.5f);
}

TEST_F(AnimatorTest, StoppingEasesBackToRestAndThenLeavesTheNodeAlone) {
    Controller->SetBool("IsWalk", true);
    // These 36 frames outlast the blend of 0.15 s, so the stop begins from a full walk.
    Watch(0.6);
    Controller->SetBool("IsWalk", false);
    // The blend takes 0.15 * 60 = 9 frames; the added time leaves room for rounding in the frame
    // count.
    Watch(0.15 + 2.0 / 60.0);
    // Compared exactly: the blend must arrive at 0, and the pose at rest, not merely come close.
    EXPECT_EQ(Controller->WalkWeight(), 0.0f);
    EXPECT_EQ(Body->LocalPosition(), Rest);
    EXPECT_EQ(Body->LocalRotation(), Engine::Quaternion::Identity());

    // At rest the controller writes nothing, so others may place the body.
    Body->SetLocalPosition({0.0f, 0.5f, 0.0f});
    Watch(0.5);
    EXPECT_EQ(Body->LocalPosition().y, 0.5f);
}

TEST_F(AnimatorTest, AWalkFadesInRatherThanJumping) {
    Controller->SetBool("IsWalk", true);
    Driver.Step(1.0 / 60.0);
    // One frame moves the weight by (1 / 60) / 0.15 = 1 / 9.
    EXPECT_NEAR(Controller->WalkWeight(), 1.0f / 9.0f, 1e-4f) << "a 0.15 s blend at 60 frames a second";
    EXPECT_LT(Body->LocalPosition().y, 0.01f);
}

TEST_F(AnimatorTest, ADisabledControllerKeepsItsPose) {
    Controller->SetBool("IsWalk", true);
    Watch(0.3);
    Controller->SetEnabled(false);
    const Engine::Vector3 held = Body->LocalPosition();
    // The phase is compared as well as the position, so the step cycle has to stop too, not just
    // the writing of the pose.
    const float phase = Controller->StepPhase();
    Watch(0.5);
    EXPECT_EQ(Body->LocalPosition(), held);
    EXPECT_EQ(Controller->StepPhase(), phase);
}

TEST_F(AnimatorTest, DesignersDeclareTheParametersAndTheirStartingValues) {
    Engine::Node& node = Scene.CreateNode("Street walker");
    node.SetActive(false);
    node.SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& walker = node.AddComponent<Animator>();
    // This list replaces the default parameters instead of adding to them, which is why IsRun is
    // missing below.
    Engine::FieldAccess::Set(walker, "_parameters", Engine::DataValue::Parse(R"([{"Name": "IsWalk", "Value": true}])"));
    Engine::FieldAccess::Set(walker, "_walkBounce", 0.2);
    node.SetActive(true);

    EXPECT_TRUE(walker.GetBool("IsWalk"));
    EXPECT_FALSE(walker.HasParameter(Animator::StringToHash("IsRun"))) << "only the declared parameters exist";
    // Read before any frame is stepped, so a parameter that starts on skips the fade that SetBool
    // causes in the test above.
    EXPECT_EQ(walker.WalkWeight(), 1.0f) << "a controller that starts walking shows it at once";
    EXPECT_EQ(walker.RestPosition(), (Engine::Vector3{0.0f, 1.0f, 0.0f}));
    float high = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Driver.Step(1.0 / 60.0);
        high = std::max(high, node.LocalPosition().y);
    }
    // The rest height of 1.0 was taken from the node's position at activation; the bounce of 0.2
    // on top gives 1.2.
    EXPECT_NEAR(high, 1.2f, 0.02f) << "the bob is measured from the rest pose";
}

} // namespace
