/*
 * Moves bodies through fixed physics steps and compares the node positions, angles and velocities
 * they end with against values worked out by hand. Scenes are built with the fixture's helpers,
 * advanced by Steps or by frames of a chosen length, then read back through the node and its
 * Rigidbody. The table-driven tests destroy their nodes at the end of a case, so the next one
 * starts without leftover bodies. Time settings and layer reach are static and outlive a case, so
 * whoever changes them has to put them back. With steps of 0.02 s, 25 steps are half a second.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "engine/core/Errors.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "support/engine/physics/PhysicsTestSupport.h"

namespace {

using Engine::ForceMode;
using Engine::RigidbodyType;
using Engine::Vector3;
using PhysicsTests::Near;
using PhysicsTests::StepSeconds;

class BodyMotion : public PhysicsTests::PhysicsFixture {
protected:
    void TearDown() override {
        // These settings are static and would carry over into the next test. The frame loop test
        // resets them after a case as well; doing it here also covers a test that ends early.
        Engine::Time::SetTimeScale(1.0f);
        Engine::Time::SetFixedDeltaTime(0.02f);
        PhysicsFixture::TearDown();
    }
};

// Sets its body's velocity in every FixedUpdate, as the player's movement does, and counts
// the physics steps.
class Steering final : public Engine::Component {
public:
    void FixedUpdate() override {
        ++FixedSteps;
        // The Rigidbody has to sit on the same node as this component. The velocity is written
        // again in each step, so whatever a contact did to it in the step before does not last.
        GetNode().GetComponent<Engine::Rigidbody>()->SetVelocity(Wanted);
    }

    Vector3 Wanted;
    int FixedSteps = 0;
};

// The velocity is in world axes, whatever the node's parent, and the node keeps its height.
TEST_F(BodyMotion, ABodyWhoseVelocityIsSetMovesByThatVelocityTimesTheStep) {
    struct Case {
        const char* Name;
        RigidbodyType Type;
        Vector3 Velocity;
        bool UnderTurnedParent;
    };
    const Case cases[] = {
        {"dynamic along x", RigidbodyType::Dynamic, {3.0f, 0.0f, 0.0f}, false},
        {"dynamic diagonal, y ignored", RigidbodyType::Dynamic, {-1.5f, 7.0f, 2.0f}, false},
        {"kinematic along -z", RigidbodyType::Kinematic, {0.0f, 0.0f, -4.0f}, false},
        {"dynamic under a moved, turned parent", RigidbodyType::Dynamic, {2.0f, 0.0f, 1.0f}, true},
    };
    constexpr int StepCount = 25;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Vector3 start{1.0f, 1.25f, -2.0f};
        Engine::Rigidbody* body = nullptr;
        if (c.UnderTurnedParent) {
            Engine::Node& parent = NodeAt("Parent", {10.0f, 0.0f, 5.0f});
            // A quarter turn makes a mix-up of axes visible: read in the parent's axes, (2, 0, 1)
            // would move the child along (1, 0, -2) in the world.
            parent.SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
            Engine::Node& child = parent.CreateChild("Mover");
            child.SetPosition(start);
            child.AddComponent<Engine::CircleCollider>();
            body = &child.AddComponent<Engine::Rigidbody>();
            body->SetVelocity(c.Velocity);
        } else {
            body = &Mover("Mover", start, c.Velocity, c.Type);
        }

        Steps(StepCount);

        // Bodies move in the x-z plane, so y drops out of the expected motion. The diagonal case
        // covers (-0.75, 0, 1) in half a second and ends at (0.25, 1.25, -1), its height
        // unchanged.
        const Vector3 planar{c.Velocity.x, 0.0f, c.Velocity.z};
        EXPECT_TRUE(Near(body->GetNode().Position(), start + planar * static_cast<float>(StepCount * StepSeconds)));
        EXPECT_TRUE(Near(body->Velocity(), planar)) << "the velocity reads back in world axes with y at 0";
        // Destroying the parent takes the child and its body along.
        Engine::DestroyImmediate(c.UnderTurnedParent ? *body->GetNode().Parent() : body->GetNode());
    }
}

// The world steps once in each fixed step of the frame loop, right after FixedUpdate, so a
// velocity set there is used in the same step; frames only decide how many steps run.
TEST_F(BodyMotion, TheWorldStepsInTheFixedStepsOfTheFrameLoop) {
    struct Case {
        const char* Name;
        double Frame;
        int Frames;
        float TimeScale;
        float FixedStep;
        // Frames * Frame * TimeScale / FixedStep: half speed gives 10 * 0.02 * 0.5 / 0.02 = 5.
        // Time left over in a frame has to carry into the next: four frames of 0.05 s make 10
        // steps, but only 8 if the half steps were dropped.
        int ExpectedSteps;
    };
    const Case cases[] = {
        {"frames of one step", 0.02, 10, 1.0f, 0.02f, 10},
        {"frames of two and a half steps", 0.05, 4, 1.0f, 0.02f, 10},
        {"frames of a quarter step", 0.005, 40, 1.0f, 0.02f, 10},
        {"half speed", 0.02, 10, 0.5f, 0.02f, 5},
        {"time stopped", 0.02, 10, 0.0f, 0.02f, 0},
        {"shorter fixed steps", 0.02, 10, 1.0f, 0.01f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Rigidbody& body = Mover("Player", {}, {});
        auto& steering = body.GetNode().AddComponent<Steering>();
        steering.Wanted = {2.0f, 0.0f, -1.0f};
        Steps(1); // Start comes in the frame's update phase, after that frame's steps
        const Vector3 start = body.GetNode().Position();
        // The counts are compared as a difference, so steps from the frame above do not matter.
        const int stepsBefore = steering.FixedSteps;
        Engine::Time::SetTimeScale(c.TimeScale);
        Engine::Time::SetFixedDeltaTime(c.FixedStep);

        driver.StepFrames(c.Frames, c.Frame);

        EXPECT_EQ(steering.FixedSteps - stepsBefore, c.ExpectedSteps);
        // The step length counts as well as the number of steps: 20 steps of 0.01 s cover the same
        // (0.4, 0, -0.2) as 10 of 0.02 s.
        EXPECT_TRUE(Near(body.GetNode().Position(),
                         start + steering.Wanted * (static_cast<float>(c.ExpectedSteps) * c.FixedStep)));
        // The next case's first frame runs before that case sets its own times, so it needs the
        // normal ones.
        Engine::Time::SetTimeScale(1.0f);
        Engine::Time::SetFixedDeltaTime(0.02f);
        Engine::DestroyImmediate(body.GetNode());
    }
}

// The node turns about the vertical axis only: a tilt set by code stays.
TEST_F(BodyMotion, AngularVelocityTurnsTheNodeAboutTheVerticalAxisUnlessRotationIsFrozen) {
    struct Case {
        const char* Name;
        bool Freeze;
        float ExpectedYaw;
    };
    const Case cases[] = {{"free", false, 45.0f}, {"frozen", true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Rigidbody& body = Mover("Spinner", {}, {});
        body.GetNode().SetRotation(Engine::Quaternion::Euler(10.0f, 0.0f, 0.0f));
        body.SetFreezeRotation(c.Freeze);
        // Radians per second, while the angles below are in degrees: pi/2 * 0.5 s is pi/4, or 45
        // degrees. It is set after the freeze, so the frozen case also shows that a frozen body
        // reads back 0.
        body.SetAngularVelocity(std::numbers::pi_v<float> / 2.0f);

        Steps(25);

        const Vector3 euler = body.GetNode().Rotation().EulerAngles();
        EXPECT_NEAR(euler.y, c.ExpectedYaw, 0.01f) << "a quarter turn per second for half a second";
        EXPECT_NEAR(euler.x, 10.0f, 0.01f) << "the tilt set by code is kept";
        EXPECT_NEAR(body.AngularVelocity(), c.Freeze ? 0.0f : std::numbers::pi_v<float> / 2.0f, 1e-5f);
        Engine::DestroyImmediate(body.GetNode());
    }
}

// One step after AddForce, from a velocity of (0, 0, 1) with a mass of 2 kg.
TEST_F(BodyMotion, AddForceChangesTheVelocityAsItsModeSays) {
    struct Case {
        const char* Name;
        ForceMode Mode;
        RigidbodyType Type;
        Vector3 Expected;
    };
    const Vector3 push{10.0f, 3.0f, -4.0f};
    // Worked from z = 1 and a push of -4: Force adds -4 * 0.02 / 2 = -0.04, Acceleration -4 * 0.02
    // = -0.08, Impulse -4 / 2 = -2 and VelocityChange the full -4. The push's y of 3 never shows
    // up.
    const Case cases[] = {
        {"force over one step, divided by the mass", ForceMode::Force, RigidbodyType::Dynamic, {0.1f, 0.0f, 0.96f}},
        {"acceleration over one step", ForceMode::Acceleration, RigidbodyType::Dynamic, {0.2f, 0.0f, 0.92f}},
        {"impulse divided by the mass", ForceMode::Impulse, RigidbodyType::Dynamic, {5.0f, 0.0f, -1.0f}},
        {"velocity change", ForceMode::VelocityChange, RigidbodyType::Dynamic, {10.0f, 0.0f, -3.0f}},
        {"kinematic bodies ignore it", ForceMode::VelocityChange, RigidbodyType::Kinematic, {0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Rigidbody& body = Mover("Pushed", {}, {0.0f, 0.0f, 1.0f}, c.Type);
        // With the default mass of 1, Force would give the same result as Acceleration, and
        // Impulse the same as VelocityChange.
        body.SetMass(2.0f);
        body.AddForce(push, c.Mode);

        Steps(1);

        EXPECT_TRUE(Near(body.Velocity(), c.Expected));
        Engine::DestroyImmediate(body.GetNode());
    }
}

// The character's movement: a velocity change of (wanted - current) gives the wanted velocity
// whatever it was, and a disabled body keeps what it was given until it is enabled again.
TEST_F(BodyMotion, VelocitiesSurviveDisablingAndChangesOfType) {
    Engine::Rigidbody& body = Mover("Player", {}, {2.0f, 0.0f, 2.0f});
    const Vector3 wanted{0.0f, 0.0f, 5.0f};
    // Adds (-2, 0, 3) to (2, 0, 2). The result is read back with no step in between, so a velocity
    // change acts at the call.
    body.AddForce(wanted - body.Velocity(), ForceMode::VelocityChange);
    EXPECT_TRUE(Near(body.Velocity(), wanted));

    body.SetEnabled(false);
    EXPECT_TRUE(Near(body.Velocity(), wanted)) << "a disabled body reads the velocity it had";
    body.SetVelocity({-1.0f, 0.0f, 0.0f});
    Steps(5);
    EXPECT_TRUE(Near(body.GetNode().Position(), {})) << "a disabled Rigidbody leaves its node static";
    body.SetEnabled(true);
    // The type changes before the enabled body has made a step. Five steps at -1 m/s give x =
    // -0.1; had the velocity from before the disabling come back, the node would be at z = 0.5.
    body.SetType(RigidbodyType::Kinematic);
    Steps(5);
    EXPECT_TRUE(Near(body.GetNode().Position(), {-0.1f, 0.0f, 0.0f}))
        << "the velocity set while disabled is used once enabled, across a change of type";
}

TEST_F(BodyMotion, RefusesMassesOfZeroOrLess) {
    Engine::Rigidbody& body = Mover("Body", {}, {});
    // NaN is listed because comparing it with 0 is false either way, so a plain test for zero or
    // less would let it through.
    for (float mass : {0.0f, -1.0f, std::nanf("")}) {
        EXPECT_THROW(body.SetMass(mass), Engine::ArgumentError) << "mass " << mass;
    }
    EXPECT_EQ(body.Mass(), 1.0f);
}

// A wall of 0.2 m at x = 1.9 .. 2.1; the mover's near edge is 0.5 m before its centre.
TEST_F(BodyMotion, StaticCollidersStopADynamicBody) {
    struct Case {
        const char* Name;
        float Speed;
        bool BoxMover;
        bool LayersReach;
        bool Stopped;
    };
    const Case cases[] = {
        {"slow circle", 3.0f, false, true, true},
        {"fast circle: 0.8 m per step against 0.2 m of wall", 40.0f, false, true, true},
        {"slow box", 3.0f, true, true, true},
        {"layers that do not reach each other pass through", 3.0f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The mover's collider keeps the default layer 0 and the wall goes on layer 4, so this one
        // pair decides whether they meet.
        Engine::PhysicsLayers::SetReach(0, 4, c.LayersReach);
        auto& wall = NodeAt("Wall", {2.0f, 0.0f, 0.0f}).AddComponent<Engine::BoxCollider>();
        wall.SetSize({0.2f, 2.0f, 10.0f});
        wall.SetLayer(4);
        Engine::Node& node = NodeAt("Mover", {});
        if (c.BoxMover) {
            node.AddComponent<Engine::BoxCollider>();
        } else {
            node.AddComponent<Engine::CircleCollider>();
        }
        auto& body = node.AddComponent<Engine::Rigidbody>();

        float furthest = 0.0f;
        for (int i = 0; i < 100; ++i) {
            // Set again before each step so that the mover keeps pressing on the wall after the
            // first contact.
            body.SetVelocity({c.Speed, 0.0f, 0.0f});
            Steps(1);
            // The maximum also catches a mover that went in and was pushed back out, which the
            // final position would hide.
            furthest = std::max(furthest, node.Position().x);
        }

        if (c.Stopped) {
            // At contact the centre is at 1.9 - 0.5 = 1.4, which leaves 1 cm of tolerance.
            // Unchecked steps of 0.8 m would take the fast circle from 0.8 to 1.6.
            EXPECT_LE(furthest, 1.41f) << "the mover went into or through the wall";
            EXPECT_GE(node.Position().x, 1.35f) << "the mover stopped short of the wall";
            EXPECT_NEAR(node.Position().z, 0.0f, 1e-3f) << "a head-on stop pushes nothing sideways";
        } else {
            // Unhindered, 100 steps at 3 m/s cover 6 m.
            EXPECT_GT(node.Position().x, 5.0f);
        }
        Engine::DestroyImmediate(node);
        Engine::DestroyImmediate(wall.GetNode());
        // Layer reach is not tied to the nodes, so destroying them would leave the cut pair in
        // force.
        Engine::PhysicsLayers::Reset();
    }
}

// Code may place any node: the body is there at the next step, a static collider as well.
TEST_F(BodyMotion, NodesPlacedByCodeTakeTheirBodiesAlong) {
    auto& wall = NodeAt("Wall", {2.0f, 0.0f, 0.0f}).AddComponent<Engine::BoxCollider>();
    wall.SetSize({0.2f, 2.0f, 10.0f});
    Engine::Rigidbody& body = Mover("Mover", {}, {});

    body.GetNode().SetPosition({5.0f, 0.5f, 1.0f});
    body.SetVelocity({-3.0f, 0.0f, 0.0f});
    // 0.2 s at -3 m/s takes x from 5 to 4.4, still clear of the wall, which would stop the centre
    // at 2.6.
    Steps(10);
    EXPECT_TRUE(Near(body.GetNode().Position(), {4.4f, 0.5f, 1.0f})) << "the body moves on from where code put it";

    wall.GetNode().SetPosition({2.0f, 0.0f, 50.0f});
    // Another 6 m takes x to -1.6. A wall still at its old place spans z from -5 to 5 and would
    // block the way at z = 1.
    Steps(100);
    EXPECT_LT(body.GetNode().Position().x, 0.0f) << "the wall moved away with its node, so the body passes";
    // One body for the wall and one for the mover: placing nodes by hand adds none.
    EXPECT_EQ(Engine::PhysicsWorld::Current()->BodyCount(), 2u);
}

} // namespace
