#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/SceneFiles.h"
#include "game/GameComponents.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/RotationMovement.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/gathering/SquareGatheringPlace.h"

namespace {

using Game::Interactable::Gathering::SquareGatheringPlace;
using Game::Visitors::Common::Visitor;

// The navigation test level with the square entrance of the gathering scenes and a crowd of
// visitors in the sales room, made like the game's visitor templates.
class GatheringWorld {
public:
    explicit GatheringWorld(int visitors) {
        Zelt::RegisterGameComponents();
        Engine::Random::Shared().Seed(7);
        Engine::Scene& scene = _driver.Scenes().CreateScene("Bench");
        Engine::SceneFiles::Load(scene, std::string(GROCER_DATA_DIR) + "/Levels/TestLevel.json");
        Engine::SceneFiles::Load(scene, std::string(GROCER_DATA_DIR) + "/Scenes/Visitors/SquareGathering.json");
        // The arrival checks, with the two groups it makes for itself.
        scene.CreateNode("Visitor movement").AddComponent<Game::Visitors::Common::GlobalVisitorMovement>().Init();
        Place = scene.Find("Entrance")->GetComponent<SquareGatheringPlace>();
        for (int i = 0; i < visitors; ++i) {
            Visitors.push_back(&AddVisitor(scene, i));
        }
        _driver.Step(1.0 / 60.0);
    }

    void Step() { _driver.Step(1.0 / 60.0); }

    SquareGatheringPlace* Place = nullptr;
    std::vector<Visitor*> Visitors;

private:
    static Visitor& AddVisitor(Engine::Scene& scene, int index) {
        Engine::Node& node = scene.CreateNode("Visitor " + std::to_string(index));
        node.SetActive(false);
        // Rows behind the shelves and in the storage room, well away from the entrance.
        static constexpr float Rows[] = {2.3f, 3.0f, 4.6f, 5.3f, 7.5f};
        node.SetPosition({-9.0f + 0.9f * static_cast<float>(index % 20), 0.0f, Rows[(index / 20) % 5]});
        auto& agent = node.AddComponent<Engine::NavMeshAgent>();
        agent.SetRadius(0.3f);
        auto& movement = node.AddComponent<Game::Visitors::Common::VisitorMovement>();
        node.AddComponent<Game::Visitors::Common::RotationMovement>();
        Engine::FieldAccess::Set(movement, "_agent", ".");
        Engine::FieldAccess::Set(movement, "_rotationMovement", ".");
        auto& visitor = node.AddComponent<Visitor>();
        Engine::FieldAccess::Set(visitor, "_movement", ".");
        node.SetActive(true);
        return visitor;
    }

    Engine::HeadlessDriver _driver;
};

// Sending every visitor of the crowd to the entrance and taking them all back at once: the
// appointments come from the shared pool, so once warm this allocates nothing of ours (the
// navigation's path search is included).
void GatheringAddAndTakeBack(benchmark::State& state) {
    GatheringWorld world(static_cast<int>(state.range(0)));
    const auto cycle = [&world] {
        for (Visitor* visitor : world.Visitors) {
            world.Place->TryAddVisitor(*visitor);
        }
        Visitor* taken = nullptr;
        while (world.Place->TryGetVisitor(taken)) {
        }
    };
    cycle(); // warm up
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            cycle();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GatheringAddAndTakeBack)->Arg(100);

// One tick of the entrance's area test over a crowd still on its way (none of them inside,
// so all stay): the tick walks the appointments and allocates nothing.
void GatheringAreaTick(benchmark::State& state) {
    GatheringWorld world(static_cast<int>(state.range(0)));
    for (Visitor* visitor : world.Visitors) {
        world.Place->TryAddVisitor(*visitor);
    }
    auto& ticker = *Zelt::Time::Timer::TimerTicker::Instance();
    ticker.OnTick();
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            ticker.OnTick();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (world.Place->VisitorCount() != static_cast<int>(world.Visitors.size())) {
        state.SkipWithError("a visitor was released: the crowd must stay outside the entrance");
    }
}
BENCHMARK(GatheringAreaTick)->Arg(100);

} // namespace
