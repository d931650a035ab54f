#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "AllocationCounter.h"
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
#include "visitors/interactable/inspection/InspectionPlace.h"
#include "visitors/interactable/rest/RestPlace.h"
#include "visitors/interactable/rest/RestPoint.h"
#include "visitors/interactable/wait/WaitArea.h"

namespace {

using Game::Interactable::Inspection::InspectionPlace;
using Game::Interactable::Rest::RestPlace;
using Game::Interactable::Rest::RestPoint;
using Game::Interactable::Wait::WaitArea;
using Game::Visitors::Common::Visitor;

template <typename T>
T& Get(Engine::Scene& scene, const std::string& path) {
    return *scene.Find(path)->GetComponent<T>();
}

Visitor& MakeVisitor(Engine::Scene& scene, int index, Engine::Vector3 position) {
    Engine::Node& node = scene.CreateNode("Visitor " + std::to_string(index));
    node.SetActive(false);
    node.SetPosition(position);
    auto& agent = node.AddComponent<Engine::NavMeshAgent>();
    agent.SetRadius(0.3f);
    node.AddComponent<Game::Visitors::Common::RotationMovement>();
    auto& movement = node.AddComponent<Game::Visitors::Common::VisitorMovement>();
    Engine::FieldAccess::Set(movement, "_agent", ".");
    Engine::FieldAccess::Set(movement, "_rotationMovement", ".");
    auto& visitor = node.AddComponent<Visitor>();
    Engine::FieldAccess::Set(visitor, "_movement", ".");
    node.SetActive(true);
    return visitor;
}

// Restored visitors going round the places of the test scene: the two inspection points, the
// two seats and the wait area (0.5 s of waiting) take them back as soon as they let them go,
// so every frame some stay ends, a visitor is handed on and taken in again. The timed loop is
// one frame of 1/60 s with all of that in it; after warm-up it must allocate nothing.
void VisitorStays(benchmark::State& state) {
    const int waiting = static_cast<int>(state.range(0));
    Engine::HeadlessDriver driver;
    Zelt::RegisterGameComponents();
    Engine::Scene& scene = driver.Scenes().CreateScene("Bench");
    Engine::SceneFiles::Load(scene, std::string(GROCER_DATA_DIR) + "/Levels/TestLevel.json");
    Engine::SceneFiles::Load(scene, std::string(GROCER_DATA_DIR) + "/Scenes/Visitors/Stays.json");

    // The arrival checks, with the two groups it makes for itself.
    scene.CreateNode("Visitor movement").AddComponent<Game::Visitors::Common::GlobalVisitorMovement>().Init();

    Get<Zelt::Time::Timer::TimerTicker>(scene, "Timer ticker").SetActive(true);
    auto& rest = Get<RestPlace>(scene, "Rest place");
    Engine::FieldAccess::Set(Get<RestPoint>(scene, "Rest place/Seat B"), "_isInfiniteTime", false);
    rest.Init();
    auto& inspection = Get<InspectionPlace>(scene, "Inspection place");
    inspection.Init();
    auto& area = Get<WaitArea>(scene, "Wait area");
    Engine::FieldAccess::Set(area, "_waitingTimeInSeconds", 0.5);
    Engine::FieldAccess::Set(area, "_placeCount", waiting);

    std::int64_t visits = 0;
    rest.VisitorLeft().Add([&](Visitor& v) { visits += rest.TryLoadVisitor(v) ? 1 : 0; });
    inspection.VisitorLeft().Add([&](Visitor& v) { visits += inspection.TryLoadVisitor(v) ? 1 : 0; });
    area.VisitorLeft().Add([&](Visitor& v) { visits += area.TryLoadVisitor(v) ? 1 : 0; });

    int index = 0;
    for (int i = 0; i < 2; ++i) {
        rest.TryLoadVisitor(MakeVisitor(scene, index++, {-6.0f, 0.0f, -6.0f}));
        inspection.TryLoadVisitor(MakeVisitor(scene, index++, {1.0f, 0.0f, -2.0f}));
    }
    for (int i = 0; i < waiting; ++i) {
        area.TryLoadVisitor(MakeVisitor(scene, index++, {7.5f, 0.0f, -1.0f}));
    }
    driver.RunFor(5.0); // warm up: every place has let go of and taken back its visitors
    const std::int64_t warmVisits = visits;
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            driver.Step(1.0 / 60.0);
        }
    }
    state.counters["visits/frame"] = static_cast<double>(visits - warmVisits) / static_cast<double>(state.iterations());
    if (warmVisits == 0) {
        state.SkipWithError("no visitor came back during the warm-up");
    }
}
BENCHMARK(VisitorStays)->Arg(20)->Arg(200);

} // namespace
