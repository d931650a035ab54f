#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/SceneFiles.h"
#include "engine/serialization/Template.h"
#include "game/GameComponents.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/ways/AdvancedWay.h"
#include "visitors/ways/AdvancedWayGroup.h"
#include "visitors/ways/StandartWay.h"

namespace {

using Game::Visitors::Common::GlobalVisitorMovement;
using Game::Visitors::Common::GlobalVisitorMovementGroup;
using Game::Visitors::Common::Visitor;

const char* const Looks[] = {"Visitors/Shopper", "Visitors/TallShopper", "Visitors/Granny", "Visitors/Kid"};
const char* const StreetWays[] = {"West in",  "East out", "East out kerb",  "Side street out", "East in",
                                  "West out", "North in", "East out north", "West out north"};
const char* const EndWays[] = {"East out", "East out kerb",  "Side street out",
                               "West out", "East out north", "West out north"};

// The test street with its visitor systems running and pools of every visitor look.
struct Street {
    Engine::HeadlessDriver Driver;
    Engine::Scene* Scene = nullptr;
    GlobalVisitorMovement* Movement = nullptr;
    Game::Ways::AdvancedWayGroup* Streets = nullptr;
    std::vector<std::unique_ptr<Engine::ObjectPool>> Pools;
    std::size_t NextLook = 0;

    Street() {
        Engine::Random::Shared().Seed(11);
        Zelt::RegisterGameComponents();
        Scene = &Driver.Scenes().CreateScene("Street");
        Engine::SceneFiles::Load(*Scene, "Scenes/Visitors/Street.json");
        Movement = Scene->FindFirst<GlobalVisitorMovement>();
        Movement->Init();
        Streets = Scene->FindFirst<Game::Ways::AdvancedWayGroup>();
        Engine::Node& holder = Scene->CreateNode("Visitor pools");
        for (const char* look : Looks) {
            Pools.push_back(std::make_unique<Engine::ObjectPool>(Engine::Template::Load(look), holder));
        }
    }

    Game::Ways::AdvancedWay& Way(const std::string& name) {
        return *Scene->Find("Ways/" + name)->GetComponent<Game::Ways::AdvancedWay>();
    }

    Visitor& Take(Engine::Vector3 at) {
        Engine::ObjectPool& pool = *Pools[NextLook++ % Pools.size()];
        return *pool.Take(at, Engine::Quaternion::Identity()).GetComponent<Visitor>();
    }

    // Visitors spread over the street: each starts at a random point of a random way, a little
    // off the line, and walks on from there.
    void Populate(int count) {
        Engine::Random& random = Engine::Random::Shared();
        for (int i = 0; i < count; ++i) {
            Game::Ways::AdvancedWay& way = Way(StreetWays[random.Range(0, static_cast<int>(std::size(StreetWays)))]);
            Engine::Node* point = way.GetPoint(random.Range(0, way.PointCount()));
            const Engine::Vector3 at =
                point->Position() + Engine::Vector3(random.Range(-0.8f, 0.8f), 0.0f, random.Range(-0.8f, 0.8f));
            way.AddVisitor(Take(at), point);
        }
    }
};

// A frame of the test street with `range(0)` visitors walking its ways: the crowd, the arrival
// checks, the legs from point to point, the selectors, the walk animations, and every visitor
// who reaches an end going home to its pool and a new one sent in its place.
void VisitorsWalkingTheStreet(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Street street;
    street.Populate(count);
    // Each visitor who goes home is sent again (its look's pool has it parked then), as the
    // game's sender would send a new one.
    std::vector<Visitor*> wentHome;
    wentHome.reserve(static_cast<std::size_t>(count));
    for (const char* end : EndWays) {
        street.Way(end).VisitorLeft().Add([&wentHome](Visitor& visitor) { wentHome.push_back(&visitor); });
    }
    long long sent = 0;
    const auto sendAgain = [&] {
        for (Visitor* visitor : wentHome) {
            for (auto& pool : street.Pools) {
                if (pool->Owns(visitor->GetNode())) {
                    const Engine::Vector3 at = street.Streets->GetNode().Position();
                    Engine::Node& node = pool->Take(at, Engine::Quaternion::Identity());
                    street.Streets->AddVisitor(*node.GetComponent<Visitor>());
                    ++sent;
                }
            }
        }
        wentHome.clear();
    };
    // Warm up: the crowd and the lists grow to what a steady street needs.
    for (int i = 0; i < 600; ++i) {
        street.Driver.Step(1.0 / 60.0);
        sendAgain();
    }
    sent = 0;
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            street.Driver.Step(1.0 / 60.0);
            sendAgain();
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["sent/frame"] = static_cast<double>(sent) / static_cast<double>(state.iterations());
}
BENCHMARK(VisitorsWalkingTheStreet)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// The arrival check of one frame (one of the two groups) over `range(0)` visitors walking far
// legs: nobody arrives, so this is the scan every frame pays.
void ArrivalChecks(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Street street;
    street.Populate(count);
    street.Driver.StepFrames(10);
    GlobalVisitorMovementGroup* groups[] = {street.Movement->FirstGroup(), street.Movement->SecondGroup()};
    std::size_t frame = 0;
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            groups[frame++ % 2]->CheckArrivals();
        }
    }
    state.SetItemsProcessed(state.iterations() * count / 2);
    state.counters["registered"] = static_cast<double>(groups[0]->Count() + groups[1]->Count());
}
BENCHMARK(ArrivalChecks)->Arg(200)->Arg(1000);

// The arrival check of one frame when everyone in the checked group arrives: `range(0)`
// visitors, each on a way of its own whose points all lie where it stands, so every check
// stops half of them and starts their next leg (and, past the last point, the way again).
// The whole chain of arrival, leg object, callback and new destination runs; once warm it
// must allocate nothing.
void ArrivalChecksWithLegs(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Street street;
    Engine::Random& random = Engine::Random::Shared();
    std::vector<Game::Ways::StandartWay*> ways;
    for (int i = 0; i < count; ++i) {
        const Engine::Vector3 at{random.Range(-20.0f, 20.0f), 0.0f, random.Range(-5.0f, -3.0f)};
        Engine::Node& node = street.Scene->CreateNode("Treadmill");
        node.SetActive(false);
        Engine::DataValue points = Engine::DataValue::Array();
        for (const char* point : {"P0", "P1", "P2", "P3"}) {
            node.CreateChild(point).SetPosition(at);
            points.Append(std::string("./") + point);
        }
        auto& way = node.AddComponent<Game::Ways::StandartWay>();
        Engine::FieldAccess::Set(way, "_points", points);
        node.SetActive(true);
        way.VisitorLeft().Add([&way](Visitor& visitor) { way.AddVisitor(visitor, nullptr); });
        way.AddVisitor(street.Take(at), nullptr);
        ways.push_back(&way);
    }
    street.Driver.StepFrames(5); // the agents are placed, and the lists and the leg pool grow
    GlobalVisitorMovementGroup* groups[] = {street.Movement->FirstGroup(), street.Movement->SecondGroup()};
    std::size_t frame = 0;
    for (int i = 0; i < 20; ++i) {
        groups[frame++ % 2]->CheckArrivals();
    }
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            groups[frame++ % 2]->CheckArrivals();
        }
    }
    state.SetItemsProcessed(state.iterations() * count / 2);
    int walking = 0;
    for (const Game::Ways::StandartWay* way : ways) {
        walking += way->VisitorCount();
    }
    if (walking != count) {
        state.SkipWithError("a visitor fell off its way");
    }
}
BENCHMARK(ArrivalChecksWithLegs)->Arg(200)->Arg(1000);

} // namespace
