#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Event.h"

namespace {

struct Listener {
    int sum = 0;
    void OnValue(int v) { sum += v; }
};

void EventRaise(benchmark::State& state) {
    const auto handlers = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(handlers);
    Engine::Event<int> event;
    for (Listener& l : listeners) {
        event.Add<&Listener::OnValue>(&l);
    }
    event.Raise(1); // warm up
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(listeners.data());
    }
}
BENCHMARK(EventRaise)->Arg(1)->Arg(10)->Arg(100);

} // namespace
