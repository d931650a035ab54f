/*
 * Checks that a node's local and world position, rotation and scale agree, whatever the parent's
 * transform. The rows of ParentCases are turned into parent nodes by MakeParent, and the tests put
 * a child under them, move it, turn it or change its parent. Results go through the two Near
 * overloads, which allow for float rounding and print the values on failure. The last tests cover
 * the rules of the hierarchy itself: no cycles, and activity inherited from the parent.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

constexpr float Tolerance = 1e-4f;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    // The length of the difference is measured, so errors on the three axes add up into one limit.
    // A NaN fails too, since comparing it with <= gives false.
    if ((actual - expected).Magnitude() <= Tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << "), expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ")";
}

::testing::AssertionResult Near(Quaternion actual, Quaternion expected) {
    // Rotations are compared by the angle between them in degrees, not channel by channel, so the
    // limit has a plain geometric meaning.
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= 0.05f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

struct ParentCase {
    const char* Name;
    Vector3 Position;
    Vector3 Euler;
    Vector3 Scale;
};

// The order matters: a test below picks the turned and scaled parent by its index, 2. The last row
// mixes tilt with uneven scale, so an inverse that undoes the steps in the wrong order shows up
// there.
const ParentCase ParentCases[] = {
    {"identity", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {"moved", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}},
    {"turned and scaled", {1, 2, 3}, {0, 90, 0}, {2, 2, 2}},
    {"tilted, uneven scale", {-4, 0.5f, 2}, {30, 45, 10}, {2, 0.5f, 3}},
};

class Transform : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Test");

    // Adds a new root node on each call. Tests that loop over the cases therefore gather several
    // parents in one scene, which is harmless because they hold on to the returned reference
    // instead of searching by name.
    Engine::Node& MakeParent(const ParentCase& c) {
        Engine::Node& parent = scene.CreateNode(c.Name);
        parent.SetLocalPosition(c.Position);
        parent.SetLocalRotation(Quaternion::Euler(c.Euler));
        parent.SetLocalScale(c.Scale);
        return parent;
    }
};

TEST_F(Transform, AChildOfATurnedScaledParentLiesWhereTheParentPutsIt) {
    Engine::Node& parent = MakeParent(ParentCases[2]);
    Engine::Node& child = parent.CreateChild("Child");
    child.SetLocalPosition({1, 0, 0});
    // Turning 90 degrees about y sends +x to -z; the parent's scale doubles the distance.
    EXPECT_TRUE(Near(child.Position(), {1, 2, 1}));
    // The child has no turn of its own, so its +z becomes the parent's +z, which the 90 degrees
    // send to +x. Doubled by the scale, that adds 2 to the child's x of 1.
    EXPECT_TRUE(Near(child.TransformPoint({0, 0, 1}), {1 + 2, 2, 1}));
    // A direction has length 1: the parent's scale of 2 must not stretch it.
    EXPECT_TRUE(Near(child.Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(child.LossyScale(), {2, 2, 2}));
}

TEST_F(Transform, WorldAndLocalRoundTrip) {
    for (const ParentCase& c : ParentCases) {
        SCOPED_TRACE(c.Name);
        Engine::Node& parent = MakeParent(c);
        Engine::Node& child = parent.CreateChild("Child");
        // With a turn of its own, the child's inverse functions have to undo two rotations, not
        // just the parent's.
        child.SetLocalRotation(Quaternion::Euler(10, 20, 30));

        const Vector3 world{3, -1, 7};
        child.SetPosition(world);
        EXPECT_TRUE(Near(child.Position(), world));
        // Takes the other route to the same point: the local position that SetPosition worked out
        // is sent back through the parent.
        EXPECT_TRUE(Near(parent.TransformPoint(child.LocalPosition()), world));

        const Vector3 local{0.5f, -2, 4};
        EXPECT_TRUE(Near(child.InverseTransformPoint(child.TransformPoint(local)), local));
        EXPECT_TRUE(Near(child.InverseTransformDirection(child.TransformDirection(local)), local));

        const Quaternion rotation = Quaternion::Euler(-20, 135, 5);
        child.SetRotation(rotation);
        EXPECT_TRUE(Near(child.Rotation(), rotation));
        EXPECT_TRUE(Near(child.Position(), world)) << "turning must not move the node";
    }
}

TEST_F(Transform, SetParentKeepsTheWorldOrTheLocalTransform) {
    for (const ParentCase& c : ParentCases) {
        SCOPED_TRACE(c.Name);
        for (const bool worldPositionStays : {true, false}) {
            SCOPED_TRACE(worldPositionStays ? "world stays" : "local stays");
            Engine::Node& parent = MakeParent(c);
            Engine::Node& node = scene.CreateNode("Node");
            node.SetLocalPosition({2, 3, -1});
            node.SetLocalRotation(Quaternion::Euler(0, 30, 0));
            // Taken while the node is still a root, as the values to compare with after the move.
            const Vector3 position = node.Position();
            const Quaternion rotation = node.Rotation();
            const Vector3 localPosition = node.LocalPosition();

            node.SetParent(&parent, worldPositionStays);
            EXPECT_EQ(node.Parent(), &parent);
            if (worldPositionStays) {
                EXPECT_TRUE(Near(node.Position(), position));
                EXPECT_TRUE(Near(node.Rotation(), rotation));
            } else {
                EXPECT_TRUE(Near(node.LocalPosition(), localPosition));
                // The local numbers are unchanged but now count from the parent, so the node moves
                // in the world to where the parent maps them.
                EXPECT_TRUE(Near(node.Position(), parent.TransformPoint(localPosition)));
            }
            node.SetParent(nullptr, true);
            EXPECT_EQ(node.Parent(), nullptr);
            // Without a parent, local and world position are the same thing.
            EXPECT_TRUE(Near(node.LocalPosition(), node.Position()));
        }
    }
}

TEST_F(Transform, WorldScaleStaysAcrossAReparentingWithoutRotation) {
    Engine::Node& parent = scene.CreateNode("Parent");
    parent.SetLocalScale({2, 3, 4});
    Engine::Node& child = parent.CreateChild("Child");
    child.SetLocalScale({0.5f, 1, 1});
    // Scales multiply axis by axis: 2 * 0.5, 3 * 1 and 4 * 1. Once the child is a root, its local
    // scale must take over this product.
    EXPECT_TRUE(Near(child.LossyScale(), {1, 3, 4}));
    child.SetParent(nullptr, true);
    EXPECT_TRUE(Near(child.LocalScale(), {1, 3, 4}));
}

TEST_F(Transform, ANodeCannotBecomeItsOwnDescendant) {
    Engine::Node& root = scene.CreateNode("Root");
    Engine::Node& child = root.CreateChild("Child");
    EXPECT_THROW(root.SetParent(&child), Engine::ArgumentError);
    EXPECT_THROW(root.SetParent(&root), Engine::ArgumentError);
    // The refused calls must leave the existing link as it was.
    EXPECT_EQ(child.Parent(), &root);
}

TEST_F(Transform, ReparentingUnderAnInactiveParentDeactivates) {
    Engine::Node& inactive = scene.CreateNode("Inactive");
    inactive.SetActive(false);
    Engine::Node& node = scene.CreateNode("Node");
    node.SetParent(&inactive);
    EXPECT_FALSE(node.ActiveInHierarchy());
    node.SetParent(nullptr);
    // The node's own active flag was never touched, so leaving the inactive parent is enough to
    // make it active again.
    EXPECT_TRUE(node.ActiveInHierarchy());
    EXPECT_EQ(scene.RootCount(), 2u);
    // A node that becomes a root again goes behind the existing ones, here after "Inactive" at
    // index 0.
    EXPECT_EQ(node.SiblingIndex(), 1u);
}

} // namespace
