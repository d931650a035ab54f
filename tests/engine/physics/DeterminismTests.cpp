#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using Engine::Vector3;

// A walled room with a row of areas and walkers that steer in circles, bump into each other
// and slide along the walls. Returns every trigger event in order, then every walker's final
// position, as text.
std::vector<std::string> RunRoom(int steps) {
    std::vector<std::string> record;
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Room");
    Engine::Random random(11);
    const auto wall = [&](Vector3 position, Vector3 size) {
        Engine::Node& node = scene.CreateNode("Wall");
        node.SetPosition(position);
        node.AddComponent<Engine::BoxCollider>().SetSize(size);
    };
    wall({0.0f, 0.0f, -5.0f}, {12.0f, 1.0f, 0.5f});
    wall({0.0f, 0.0f, 5.0f}, {12.0f, 1.0f, 0.5f});
    wall({-6.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 10.0f});
    wall({6.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 10.0f});

    std::vector<Engine::EventHandle> handles;
    for (int i = 0; i < 5; ++i) {
        Engine::Node& node = scene.CreateNode("Area" + std::to_string(i));
        node.SetPosition({-4.0f + 2.0f * static_cast<float>(i), 0.0f, 0.0f});
        auto& area = node.AddComponent<Engine::BoxCollider>();
        area.SetSize({1.0f, 1.0f, 6.0f});
        area.SetIsTrigger(true);
        area.TriggerEntered().Add([&record, &node](Engine::Collider& other) {
            record.push_back(node.Name() + "+" + other.GetNode().Name());
        });
        area.TriggerExited().Add([&record, &node](Engine::Collider& other) {
            record.push_back(node.Name() + "-" + other.GetNode().Name());
        });
    }
    struct Walker {
        Engine::Rigidbody* Body;
        float Phase;
        float Turn;
    };
    std::vector<Walker> walkers;
    for (int i = 0; i < 24; ++i) {
        Engine::Node& node = scene.CreateNode("W" + std::to_string(i));
        node.SetPosition({random.Range(-5.0f, 5.0f), 0.0f, random.Range(-4.0f, 4.0f)});
        node.AddComponent<Engine::CircleCollider>().SetRadius(0.3f);
        walkers.push_back(
            {&node.AddComponent<Engine::Rigidbody>(), random.Range(0.0f, 6.28f), random.Range(-2.0f, 2.0f)});
    }
    for (int step = 0; step < steps; ++step) {
        const float time = 0.02f * static_cast<float>(step);
        for (const Walker& w : walkers) {
            const float heading = w.Phase + w.Turn * time;
            w.Body->SetVelocity({3.0f * std::cos(heading), 0.0f, 3.0f * std::sin(heading)});
        }
        driver.Step(0.02);
    }
    for (const Walker& w : walkers) {
        const Vector3 p = w.Body->GetNode().Position();
        char text[96];
        std::snprintf(text, sizeof text, "%s at %.6f %.6f", w.Body->GetNode().Name().c_str(), p.x, p.z);
        record.emplace_back(text);
    }
    // The areas' handlers capture the record: the scene goes before it does.
    driver.Scenes().UnloadAll();
    return record;
}

// A level plays the same way in every run: Box2D is deterministic for the same input in the
// same order, and the trigger events come in the order the colliders joined the world, not in
// the order of their addresses.
TEST(PhysicsDeterminism, TheSameRoomRunTwiceGivesTheSameEventsAndPositions) {
    Engine::PhysicsLayers::Reset();
    const std::vector<std::string> first = RunRoom(400);
    const std::vector<std::string> second = RunRoom(400);

    ASSERT_GT(first.size(), 24u + 20u) << "the walkers should cross the areas many times";
    EXPECT_EQ(first, second);
}

} // namespace
