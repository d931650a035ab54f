/*
 * Turns a visitor through its movement and steps frames by hand to check how long the turn lasts,
 * when its callback runs and what a stop leaves behind. A turn starts with Rotate on the movement,
 * while the planned time and the turning flag are read from the RotationMovement component on the
 * visitor's node.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "support/visitors/VisitorLevelTest.h"
#include "visitors/common/RotationMovement.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"

namespace {

using Game::Visitors::Common::RotationMovement;
using Game::Visitors::Common::Visitor;
namespace Places = NavigationTests::Places;

class RotationMovementTest : public VisitorTests::VisitorLevelTest {};

TEST_F(RotationMovementTest, ATurnTakesHalfASecondPerHalfTurn) {
    struct Case {
        float Degrees;
        double Seconds;
    };
    // Seconds is the size of the angle divided by 360: 90 gives 0.25 and -120 gives 120 / 360 =
    // 1/3, so the direction doesn't change the time.
    const Case cases[] = {{90.0f, 0.25}, {180.0f, 0.5}, {45.0f, 0.125}, {-120.0f, 1.0 / 3.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Degrees);
        Visitor& visitor = AddVisitor("Turner " + std::to_string(c.Degrees), Places::StreetAtDoor);
        Driver.Step();
        const Engine::Quaternion target = Engine::Quaternion::Euler(0.0f, c.Degrees, 0.0f);
        int frames = 0;
        bool turned = false;
        visitor.Movement()->Rotate(target, {visitor, [&turned] { turned = true; }});
        auto& rotation = *visitor.GetNode().GetComponent<RotationMovement>();
        EXPECT_NEAR(rotation.TargetRotationTime(), c.Seconds, 1e-4);
        EXPECT_TRUE(rotation.IsRotating());
        // The cap of 120 frames is two seconds, four times the longest case, so a turn that never
        // ends fails below instead of looping forever.
        while (!turned && frames < 120) {
            Driver.Step(1.0 / 60.0);
            ++frames;
        }
        ASSERT_TRUE(turned);
        // The count is in whole frames: 0.125 s is 7.5 frames, so 8 frames (0.1333 s) must pass.
        EXPECT_NEAR(frames / 60.0, c.Seconds, 1.0 / 60.0 + 1e-9) << "took " << frames << " frames";
        EXPECT_LT(Engine::Quaternion::Angle(visitor.GetNode().Rotation(), target), 0.01f);
        EXPECT_FALSE(rotation.IsRotating()) << "an idle turn is disabled";
        visitor.GetNode().SetActive(false);
    }
}

TEST_F(RotationMovementTest, ATurnToWhereTheVisitorFacesEndsAtTheFirstFrame) {
    Visitor& visitor = AddVisitor("Turner", Places::StreetAtDoor);
    Driver.Step();
    int calls = 0;
    visitor.Movement()->Rotate(visitor.GetNode().Rotation(), {visitor, [&calls] { ++calls; }});
    EXPECT_EQ(calls, 0) << "the turn completes in a frame, not inside the call";
    Driver.Step();
    EXPECT_EQ(calls, 1);
    Driver.StepFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(RotationMovementTest, AStoppedTurnNeverCallsBack) {
    Visitor& visitor = AddVisitor("Turner", Places::StreetAtDoor);
    Driver.Step();
    auto& rotation = *visitor.GetNode().GetComponent<RotationMovement>();
    int calls = 0;
    visitor.Movement()->Rotate(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f), {visitor, [&calls] { ++calls; }});
    Driver.StepFrames(5);
    // Copied before the stop, so the final check also catches a stop that snaps to the target.
    const Engine::Quaternion halfway = visitor.GetNode().Rotation();
    visitor.Movement()->SilentStop();
    EXPECT_FALSE(rotation.IsRotating());
    Driver.StepFrames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(visitor.GetNode().Rotation(), halfway) << "a stopped turn stays where it got to";
}

} // namespace
