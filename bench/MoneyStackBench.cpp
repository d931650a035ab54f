#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldAccess.h"
#include "game/GameComponents.h"
#include "state/GameCurrency.h"
#include "state/MoneyStackState.h"
#include "world/money/MoneyEntityCreator.h"
#include "world/money/MoneyStack.h"
#include "world/player/PlayerSelectableArea.h"

namespace {

using Game::GameWorld::Money::MoneyStack;

constexpr double Frame = 1.0 / 60.0;
constexpr int Items = 500;
constexpr int PerPayment = 5;

// A money stack that can show 500 bundles of the game's template. One round: 100 visitors pay
// 25 money each, one a frame (five bundles each, growing in); then the player steps on and
// every bundle shrinks away back into the pool, the last one 50 s later.
class MoneyStackRig {
public:
    MoneyStackRig() {
        Zelt::RegisterGameComponents();
        Engine::Node& creatorNode = _scene.CreateNode("Money creator");
        creatorNode.SetActive(false);
        auto& creator = creatorNode.AddComponent<Game::GameWorld::Money::MoneyEntityCreator>();
        Engine::FieldAccess::Set(creator, "_moneyEntityTemplate", "World/MoneyBundle");
        Engine::FieldAccess::Set(creator, "_prewarmCount", Items);
        creatorNode.SetActive(true);

        Engine::Node& stackNode = _scene.CreateNode("Money stack");
        stackNode.SetActive(false);
        _area = &stackNode.AddComponent<Game::Selectable::PlayerSelectableArea>();
        _stack = &stackNode.AddComponent<MoneyStack>();
        Engine::FieldAccess::Set(*_stack, "_selectableArea", ".");
        Engine::FieldAccess::Set(*_stack, "_maxEntities", Items);
        Engine::DataValue counts = Engine::DataValue::Object();
        counts.Set("x", 5);
        counts.Set("y", 20);
        counts.Set("z", 5);
        Engine::FieldAccess::Set(*_stack, "_maxCounts", counts);
        stackNode.SetActive(true);
        _player = &_scene.CreateNode("Player");
        _stack->Init(_state);
        _driver.Step(Frame);
    }

    ~MoneyStackRig() { _stack->Destroy(); }

    void Round() {
        for (int i = 0; i < Items / PerPayment; ++i) {
            _state.Add(PerPayment * MoneyStack::MoneyPerItem);
            _driver.Step(Frame);
        }
        _area->ColliderEntered(*_player);
        // The last bundle starts to shrink 49.9 s after the first, and takes 0.2 s.
        _driver.StepFrames(static_cast<int>((MoneyStack::_delayPerUnit * Items + 0.5) / Frame), Frame);
        _area->ColliderExited(*_player);
    }

    int Shown() const { return _stack->ShownCount(); }

private:
    Engine::HeadlessDriver _driver;
    Engine::Scene& _scene = _driver.Scenes().CreateScene("Money");
    Game::Core::GameCurrency _currency{Game::Core::GameCurrencyStateData{}};
    Game::Core::MoneyStackState _state{0.0};
    Game::Selectable::PlayerSelectableArea* _area = nullptr;
    MoneyStack* _stack = nullptr;
    Engine::Node* _player = nullptr;
};

void MoneyStackFillAndCollect(benchmark::State& state) {
    MoneyStackRig rig;
    // One round to grow the tween records and settle the pool.
    rig.Round();
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            rig.Round();
        }
    }
    if (rig.Shown() != 0) {
        state.SkipWithError("the stack was not emptied");
    }
    state.counters["items/op"] = Items;
}

BENCHMARK(MoneyStackFillAndCollect)->Unit(benchmark::kMillisecond);

} // namespace
