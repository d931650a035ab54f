#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

// One frame advancing many running move tweens, each with an update callback. The tweens
// loop endlessly back and forth, so none completes and the timed loop is the tween step
// (plus an otherwise empty frame); it must allocate nothing.
void TweenFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Bench");
    std::vector<Engine::Tween> tweens;
    tweens.reserve(count);
    std::size_t updates = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Engine::Node& node = scene.CreateNode("Mover " + std::to_string(i));
        tweens.push_back(Engine::Tweens::Move(node, {static_cast<float>(i), 1.0f, 2.0f}, 2.0f)
                             .SetEase(Engine::Ease::InOutQuad)
                             .SetLoops(-1, Engine::LoopType::Yoyo)
                             .OnUpdate([&updates] { ++updates; }));
    }
    driver.StepFrames(3); // warm up
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            driver.Step(1.0 / 60.0);
        }
    } // the report must close before the counters below are added, which allocates
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    if (updates != count * (3 + static_cast<std::size_t>(state.iterations())) || !tweens.back().IsPlaying()) {
        state.SkipWithError("not every tween advanced in every frame");
    }
}
BENCHMARK(TweenFrame)->Arg(1000);

} // namespace
