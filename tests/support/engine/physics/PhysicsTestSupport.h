#pragma once

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace PhysicsTests {

// Frames as long as one physics step, so that every frame runs exactly one.
constexpr double StepSeconds = 0.02;

inline ::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
    if ((actual - expected).Magnitude() <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << "), expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ")";
}

// Writes what a trigger reports as "+Other" (entered) and "-Other" (exited), by the other
// collider's node name. Unsubscribes when destroyed, while the trigger is still alive.
class TriggerJournal {
public:
    explicit TriggerJournal(Engine::Collider& trigger, std::vector<std::string>& entries, std::string prefix = "")
        : _trigger(&trigger) {
        _entered = trigger.TriggerEntered().Add(
            [&entries, prefix](Engine::Collider& other) { entries.push_back(prefix + "+" + other.GetNode().Name()); });
        _exited = trigger.TriggerExited().Add(
            [&entries, prefix](Engine::Collider& other) { entries.push_back(prefix + "-" + other.GetNode().Name()); });
    }
    ~TriggerJournal() {
        if (Engine::Collider* trigger = _trigger.Get()) {
            trigger->TriggerEntered().Remove(_entered);
            trigger->TriggerExited().Remove(_exited);
        }
    }
    TriggerJournal(const TriggerJournal&) = delete;
    TriggerJournal& operator=(const TriggerJournal&) = delete;

private:
    Engine::WeakRef<Engine::Collider> _trigger;
    Engine::EventHandle _entered;
    Engine::EventHandle _exited;
};

// A headless runtime with one scene, stepped one physics step per frame, and the layer matrix
// at its default before and after each test.
class PhysicsFixture : public ::testing::Test {
protected:
    // Before the driver: components that write to it hear the exits raised when the scene
    // unloads.
    std::vector<std::string> journal;
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Physics");

    void SetUp() override { Engine::PhysicsLayers::Reset(); }
    void TearDown() override { Engine::PhysicsLayers::Reset(); }

public:
    // Public, so that the builders in the tests' case tables may call them.
    void Steps(int count) { driver.StepFrames(count, StepSeconds); }

    Engine::Node& NodeAt(std::string name, Engine::Vector3 position) {
        Engine::Node& node = scene.CreateNode(std::move(name));
        node.SetPosition(position);
        return node;
    }

    // A round body of radius 0.5 that moves at `velocity`.
    Engine::Rigidbody& Mover(std::string name, Engine::Vector3 position, Engine::Vector3 velocity,
                             Engine::RigidbodyType type = Engine::RigidbodyType::Dynamic) {
        Engine::Node& node = NodeAt(std::move(name), position);
        node.AddComponent<Engine::CircleCollider>();
        auto& body = node.AddComponent<Engine::Rigidbody>();
        body.SetType(type);
        body.SetVelocity(velocity);
        return body;
    }

    Engine::BoxCollider& BoxTrigger(std::string name, Engine::Vector3 position, Engine::Vector3 size) {
        auto& box = NodeAt(std::move(name), position).AddComponent<Engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(true);
        return box;
    }
};

} // namespace PhysicsTests
