#include <algorithm>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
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
struct Layout {
    struct Box {
        Vector3 Position;
        Vector3 Size;
    };
    struct Walker {
        Vector3 Position;
        float Phase;
        float Turn;
    };
    static constexpr float WalkerRadius = 0.3f;
    static constexpr float AreaSize = 1.5f;

    std::vector<Box> Walls;
    std::vector<Vector3> Areas;
    std::vector<Walker> Walkers;

    Layout(int bodies, int triggers) {
        Walls = {{{0.0f, 0.0f, -ArenaZ / 2}, {ArenaX, 2.0f, 0.5f}},
                 {{0.0f, 0.0f, ArenaZ / 2}, {ArenaX, 2.0f, 0.5f}},
                 {{-ArenaX / 2, 0.0f, 0.0f}, {0.5f, 2.0f, ArenaZ}},
                 {{ArenaX / 2, 0.0f, 0.0f}, {0.5f, 2.0f, ArenaZ}}};
        const int columns = static_cast<int>(std::ceil(std::sqrt(triggers * ArenaX / ArenaZ)));
        const int rows = (triggers + columns - 1) / columns;
        for (int i = 0; i < triggers; ++i) {
            Areas.push_back({ArenaX * ((static_cast<float>(i % columns) + 0.5f) / static_cast<float>(columns) - 0.5f),
                             0.0f,
                             ArenaZ * ((static_cast<float>(i / columns) + 0.5f) / static_cast<float>(rows) - 0.5f)});
        }
        Engine::Random random(7);
        for (int i = 0; i < bodies; ++i) {
            const Vector3 position{random.Range(-ArenaX / 2 + 1, ArenaX / 2 - 1), 0.0f,
                                   random.Range(-ArenaZ / 2 + 1, ArenaZ / 2 - 1)};
            const float phase = random.Range(0.0f, 6.2831853f);
            Walkers.push_back({position, phase, random.Range(-1.0f, 1.0f)});
        }
    }

    // What the player's movement does each step: the velocity it wants at `time`.
    static Vector3 Velocity(const Walker& walker, float time) {
        const float heading = walker.Phase + walker.Turn * time;
        return {2.0f * std::cos(heading), 0.0f, 2.0f * std::sin(heading)};
    }
};

// The layout built from our components.
struct Arena {
    // Before the driver, so that the exits raised when the scene unloads still find them.
    long Events = 0;
    float Time = 0.0f;
    Layout Plan;
    std::vector<Engine::Rigidbody*> Bodies;
    Engine::HeadlessDriver Driver;
    Engine::Scene& Floor = Driver.Scenes().CreateScene("Arena");

    Arena(int bodies, int triggers) : Plan(bodies, triggers) {
        for (const Layout::Box& wall : Plan.Walls) {
            Engine::Node& node = Floor.CreateNode("Wall");
            node.SetPosition(wall.Position);
            node.AddComponent<Engine::BoxCollider>().SetSize(wall.Size);
        }
        for (const Vector3& position : Plan.Areas) {
            Engine::Node& node = Floor.CreateNode("Area");
            node.SetPosition(position);
            auto& box = node.AddComponent<Engine::BoxCollider>();
            box.SetSize({Layout::AreaSize, 1.0f, Layout::AreaSize});
            box.SetIsTrigger(true);
            box.TriggerEntered().Add([this](Engine::Collider&) { ++Events; });
            box.TriggerExited().Add([this](Engine::Collider&) { ++Events; });
        }
        for (const Layout::Walker& walker : Plan.Walkers) {
            Engine::Node& node = Floor.CreateNode("Walker");
            node.SetPosition(walker.Position);
            node.AddComponent<Engine::CircleCollider>().SetRadius(Layout::WalkerRadius);
            auto& body = node.AddComponent<Engine::Rigidbody>();
            body.SetFreezeRotation(true);
            Bodies.push_back(&body);
        }
    }

    void Steer() {
        Time += Step;
        for (std::size_t i = 0; i < Bodies.size(); ++i) {
            Bodies[i]->SetVelocity(Layout::Velocity(Plan.Walkers[i], Time));
        }
    }
};

// The same layout straight in Box2D, with the least a game would do for its triggers: count
// the touching sensor contacts after each step. It shows what our layer adds.
struct RawArena {
    b2World World{b2Vec2(0.0f, 0.0f)};
    float Time = 0.0f;
    Layout Plan;
    std::vector<b2Body*> Bodies;
    long Overlaps = 0;

    RawArena(int bodies, int triggers) : Plan(bodies, triggers) {
        const auto addBox = [&](Vector3 position, Vector3 size, bool sensor) {
            b2BodyDef def;
            def.position.Set(position.x, position.z);
            b2Body* body = World.CreateBody(&def);
            b2PolygonShape shape;
            shape.SetAsBox(size.x / 2, size.z / 2);
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.isSensor = sensor;
            fixture.friction = 0.0f;
            body->CreateFixture(&fixture);
        };
        for (const Layout::Box& wall : Plan.Walls) {
            addBox(wall.Position, wall.Size, false);
        }
        for (const Vector3& position : Plan.Areas) {
            addBox(position, {Layout::AreaSize, 1.0f, Layout::AreaSize}, true);
        }
        for (const Layout::Walker& walker : Plan.Walkers) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(walker.Position.x, walker.Position.z);
            def.fixedRotation = true;
            def.allowSleep = false;
            b2Body* body = World.CreateBody(&def);
            b2CircleShape shape;
            shape.m_radius = Layout::WalkerRadius;
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = 1.0f;
            fixture.friction = 0.0f;
            body->CreateFixture(&fixture);
            Bodies.push_back(body);
        }
    }

    void StepOnce() {
        Time += Step;
        for (std::size_t i = 0; i < Bodies.size(); ++i) {
            const Vector3 velocity = Layout::Velocity(Plan.Walkers[i], Time);
            Bodies[i]->SetLinearVelocity(b2Vec2(velocity.x, velocity.z));
        }
        World.Step(Step, 8, 3);
        Overlaps = 0;
        for (b2Contact* contact = World.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
            if (contact->IsTouching() && (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())) {
                ++Overlaps;
            }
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
    state.counters["events/step"] =
        static_cast<double>(arena.Events - eventsBefore) / static_cast<double>(std::max<long>(1, state.iterations()));
    state.counters["overlaps"] = static_cast<double>(world.OverlapCount());
}
BENCHMARK(PhysicsStep)->Args({200, 100})->Args({1000, 300})->Unit(benchmark::kMicrosecond);

// The same step in Box2D alone, for comparison with PhysicsStep.
void PhysicsStepBox2DAlone(benchmark::State& state) {
    RawArena arena(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (int i = 0; i < 500; ++i) {
        arena.StepOnce();
    }
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            arena.StepOnce();
        }
    }
    state.counters["overlaps"] = static_cast<double>(arena.Overlaps);
}
BENCHMARK(PhysicsStepBox2DAlone)->Args({200, 100})->Args({1000, 300})->Unit(benchmark::kMicrosecond);

} // namespace
