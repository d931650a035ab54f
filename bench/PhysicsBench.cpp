#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using Engine::Vector3;

constexpr float ArenaX = 40.0f;
constexpr float ArenaZ = 30.0f;
constexpr float Step = 0.02f;

// A walled floor of 40 x 30 m with `triggers` areas of 1.5 x 1.5 m on a grid, and `bodies`
// round dynamic bodies that each walk a circle of their own, so that they keep crossing the
// areas, bumping into each other and sliding along the walls.
struct Arena {
    struct Walker {
        Engine::Rigidbody* Body;
        float Phase;
        float Turn;
    };

    // Before the driver, so that the exits raised when the scene unloads still find them.
    long Events = 0;
    float Time = 0.0f;
    std::vector<Walker> Walkers;
    Engine::HeadlessDriver Driver;
    Engine::Scene& Floor = Driver.Scenes().CreateScene("Arena");

    Arena(int bodies, int triggers) {
        Engine::Random random(7);
        const auto wall = [&](Vector3 position, Vector3 size) {
            Engine::Node& node = Floor.CreateNode("Wall");
            node.SetPosition(position);
            node.AddComponent<Engine::BoxCollider>().SetSize(size);
        };
        wall({0.0f, 0.0f, -ArenaZ / 2}, {ArenaX, 2.0f, 0.5f});
        wall({0.0f, 0.0f, ArenaZ / 2}, {ArenaX, 2.0f, 0.5f});
        wall({-ArenaX / 2, 0.0f, 0.0f}, {0.5f, 2.0f, ArenaZ});
        wall({ArenaX / 2, 0.0f, 0.0f}, {0.5f, 2.0f, ArenaZ});

        const int columns = static_cast<int>(std::ceil(std::sqrt(triggers * ArenaX / ArenaZ)));
        const int rows = (triggers + columns - 1) / columns;
        for (int i = 0; i < triggers; ++i) {
            Engine::Node& node = Floor.CreateNode("Area");
            node.SetPosition(
                {ArenaX * ((static_cast<float>(i % columns) + 0.5f) / static_cast<float>(columns) - 0.5f),
                 0.0f,
                 ArenaZ * ((static_cast<float>(i / columns) + 0.5f) / static_cast<float>(rows) - 0.5f)});
            auto& box = node.AddComponent<Engine::BoxCollider>();
            box.SetSize({1.5f, 1.0f, 1.5f});
            box.SetIsTrigger(true);
            box.TriggerEntered().Add([this](Engine::Collider&) { ++Events; });
            box.TriggerExited().Add([this](Engine::Collider&) { ++Events; });
        }
        for (int i = 0; i < bodies; ++i) {
            Engine::Node& node = Floor.CreateNode("Walker");
            node.SetPosition({random.Range(-ArenaX / 2 + 1, ArenaX / 2 - 1), 0.0f,
                              random.Range(-ArenaZ / 2 + 1, ArenaZ / 2 - 1)});
            node.AddComponent<Engine::CircleCollider>().SetRadius(0.3f);
            auto& body = node.AddComponent<Engine::Rigidbody>();
            body.SetFreezeRotation(true);
            Walkers.push_back({&body, random.Range(0.0f, 6.2831853f), random.Range(-1.0f, 1.0f)});
        }
    }

    // What the player's movement does each step: set the velocity it wants.
    void Steer() {
        Time += Step;
        for (const Walker& walker : Walkers) {
            const float heading = walker.Phase + walker.Turn * Time;
            walker.Body->SetVelocity({2.0f * std::cos(heading), 0.0f, 2.0f * std::sin(heading)});
        }
    }
};

// One physics step of the world alone: setting the velocities, the Box2D step, moving the nodes
// and raising the triggers' events.
void PhysicsStep(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Engine::PhysicsWorld& world = *Engine::PhysicsWorld::Current();
    for (int i = 0; i < 500; ++i) { // warm up: contacts, pairs and pools reach their steady sizes
        arena.Steer();
        world.Step(Step);
    }
    const long eventsBefore = arena.Events;
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            arena.Steer();
            world.Step(Step);
        }
    }
    state.counters["events/step"] = static_cast<double>(arena.Events - eventsBefore) /
                                    static_cast<double>(std::max<long>(1, state.iterations()));
    state.counters["overlaps"] = static_cast<double>(world.OverlapCount());
}
BENCHMARK(PhysicsStep)->Args({200, 100})->Args({1000, 300})->Unit(benchmark::kMicrosecond);

} // namespace
