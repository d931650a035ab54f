#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/SceneFiles.h"
#include "game/GameComponents.h"
#include "state/BusinessState.h"
#include "state/configs/DesignData.h"
#include "state/data/WorldStateData.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/Visitor.h"
#include "visitors/flow/IBuilding.h"
#include "visitors/flow/InterceptVisitorsForBuilding.h"
#include "visitors/flow/InterceptWayGroup.h"
#include "visitors/flow/VisitorCreator.h"
#include "visitors/flow/VisitorSender.h"
#include "visitors/ways/AdvancedWay.h"
#include "visitors/ways/AdvancedWayGroup.h"

namespace {

using Game::Visitors::Common::Visitor;

// A store that lets in up to 32 visitors and sends each back out 2 s later, as a quick shop
// would: enough to keep the junction, the refusals and the way out to the nearest exit busy.
class QuickStore final : public Game::Interceptable::IBuilding {
public:
    Game::Delegates::VisitorEventSource& VisitorLeft() override { return _left; }
    bool TryAddVisitor(Visitor& visitor) override {
        if (_count == _inside.size()) {
            return false;
        }
        _inside[(_first + _count++) % _inside.size()] = {&visitor, Engine::Time::TimeSinceStart() + 2.0};
        ++Taken;
        return true;
    }
    void Update() override {
        while (_count > 0 && _inside[_first].Leaves <= Engine::Time::TimeSinceStart()) {
            Visitor* visitor = _inside[_first].Who;
            _first = (_first + 1) % _inside.size();
            --_count;
            _left.Raise(*visitor);
        }
    }

    long long Taken = 0;

private:
    struct Stay {
        Visitor* Who = nullptr;
        double Leaves = 0.0;
    };
    std::array<Stay, 32> _inside{};
    std::size_t _first = 0;
    std::size_t _count = 0;
    Game::Delegates::VisitorLeft _left;
};

template <typename T>
T& Get(Engine::Scene& scene, const std::string& path) {
    return *scene.Find(path)->GetComponent<T>();
}

// The test street with the game's visitor flow on it: its sender at the first store's full flow
// (all shelves open, 70 a minute), and a store front added to it: a spawn way along the south
// pavement that ends at a junction offering half its visitors to the quick store, and two exit
// junctions, west and east, to which the store's visitors return. `range(0)` visitors walk the
// street: whenever fewer do, the sender sends one more at once. The timed loop is one frame; after
// warm-up it must allocate nothing.
void VisitorFlowOnTheStreet(benchmark::State& state) {
    const auto visitors = static_cast<std::size_t>(state.range(0));
    Engine::Random::Shared().Seed(17);
    Game::Core::DesignData design = Game::Core::DesignData::Load();
    Game::Core::BusinessStateData saved;
    for (const Game::Core::ShelfConfig& shelf : design.Shelves) {
        Game::Core::ShelfStateData open;
        open.Id = shelf.Id;
        open.IsOpen = true;
        saved.Shelves.Content.push_back(open);
    }
    Game::Core::BusinessState business(design, saved);
    {
        Engine::HeadlessDriver driver;
        Zelt::RegisterGameComponents();
        Engine::Scene& scene = driver.Scenes().CreateScene("Street");
        Engine::SceneFiles::Load(scene, "Scenes/Visitors/Street.json");
        scene.FindFirst<Game::Visitors::Common::GlobalVisitorMovement>()->Init();

        Engine::Node& front = scene.CreateNode("Store front");
        front.SetActive(false);
        Engine::Node& approach = front.CreateChild("Approach");
        approach.CreateChild("P0").SetPosition({-24.0f, 0.0f, -3.9f});
        approach.CreateChild("P1").SetPosition({-12.0f, 0.0f, -3.9f});
        approach.CreateChild("P2").SetPosition({-8.0f, 0.0f, -3.9f});
        Engine::FieldAccess::Set(approach.AddComponent<Game::Ways::AdvancedWay>(), "_points",
                                 Engine::DataValue::Parse(R"(["./P0", "./P1", "./P2"])"));
        auto& door = front.CreateChild("Door").AddComponent<Game::Interceptable::InterceptWayGroup>();
        Engine::FieldAccess::Set(door, "_inWay", "Store front/Approach");
        Engine::FieldAccess::Set(door, "_outWay", "Ways/East out");
        Engine::FieldAccess::Set(door, "_interceptChance", 50.0);
        auto& west = front.CreateChild("Exit west").AddComponent<Game::Interceptable::InterceptWayGroup>();
        Engine::FieldAccess::Set(west, "_isExitWayGroup", true);
        Engine::FieldAccess::Set(west, "_outWay", "Ways/West out");
        auto& east = front.CreateChild("Exit east").AddComponent<Game::Interceptable::InterceptWayGroup>();
        Engine::FieldAccess::Set(east, "_isExitWayGroup", true);
        Engine::FieldAccess::Set(east, "_outWay", "Ways/East out kerb");
        auto& store = front.CreateChild("Store").AddComponent<QuickStore>();
        auto& interceptor =
            front.CreateChild("Interceptor").AddComponent<Game::Interceptable::InterceptVisitorsForBuilding>();
        Engine::FieldAccess::Set(interceptor, "_building", "Store front/Store");
        Engine::FieldAccess::Set(
            interceptor, "_wayGroups",
            Engine::DataValue::Parse(R"(["Store front/Door", "Store front/Exit west", "Store front/Exit east"])"));
        front.SetActive(true);
        // The store front is one more way in from the streets' spawn ways.
        Engine::FieldAccess::Set(
            *scene.Find("Ways/Streets")->GetComponent<Game::Ways::AdvancedWayGroup>(), "_spawnWays",
            Engine::DataValue::Parse(R"(["Ways/West in", "Ways/East in", "Ways/North in", "Store front/Approach"])"));

        auto& creator = Get<Game::Visitors::VisitorCreator>(scene, "Visitor flow/Creator");
        auto& sender = Get<Game::Visitors::VisitorSender>(scene, "Visitor flow/Sender");
        // Every look's pool covers the whole street, so a run of one look never makes another.
        creator.Prewarm(visitors + 8);
        const auto step = [&] {
            driver.Step(1.0 / 60.0);
            while (creator.ActiveCount() < visitors) {
                sender.SendVisitor();
            }
        };
        // Warm up: the crowd and every list grow to what the steady street needs (their peaks
        // still rise now and then after 40 s of it, hardly ever after two minutes).
        for (int i = 0; i < 60 * 120; ++i) {
            step();
        }
        const auto made = [&] {
            return creator.GetNode().ChildCount() + scene.Find("Visitors on the streets")->ChildCount();
        };
        const std::size_t madeBefore = made();
        const long long sent = sender.SentCount();
        const long long taken = store.Taken;
        {
            Bench::AllocationReport allocations(state);
            for (auto _ : state) {
                step();
            }
        }
        const auto frames = static_cast<double>(state.iterations());
        state.counters["sent/frame"] = static_cast<double>(sender.SentCount() - sent) / frames;
        state.counters["stores/frame"] = static_cast<double>(store.Taken - taken) / frames;
        state.counters["visitors"] = static_cast<double>(creator.ActiveCount());
        // Visitors made during the timed loop: a look's pool that ran dry made one more.
        state.counters["made"] = static_cast<double>(made() - madeBefore);
        if (store.Taken == 0) {
            state.SkipWithError("the store front never took a visitor in");
        }
    }
}
BENCHMARK(VisitorFlowOnTheStreet)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond);

} // namespace
