#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "time/timer/ProgressTimer.h"
#include "time/timer/TimerTicker.h"

namespace {

using Zelt::Time::Timer::ProgressTimer;
using Zelt::Time::Timer::TimerTicker;

// One tick of the ticker over many running progress timers. The frames are as long as the
// interval, so every frame ticks; the targets are far too long for any timer to complete, so
// the subscriptions stay as they are and the timed loop is the tick alone (plus the frame).
void TimerTickerTick(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Engine::HeadlessDriver driver;
    TimerTicker& ticker = driver.Scenes().CreateScene("Bench").CreateNode("Ticker").AddComponent<TimerTicker>();
    ticker.SetActive(true);
    std::vector<std::unique_ptr<ProgressTimer>> timers;
    timers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        timers.push_back(std::make_unique<ProgressTimer>());
        timers.back()->Start(1e12);
    }
    driver.StepFrames(3, 0.05); // warm up
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            driver.Step(0.05);
        }
    } // the report must close before the counters below are added, which allocates
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    if (timers.front()->LeftTime() > 1e12 - 0.04 * static_cast<double>(state.iterations())) {
        state.SkipWithError("the ticker did not tick in every frame");
    }
}
BENCHMARK(TimerTickerTick)->Arg(1000);

} // namespace
