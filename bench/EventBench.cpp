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

// A handler that leaves and comes back outside a raise, the way a timer re-subscribes to its
// ticker each time it starts: once the event has held that many handlers, it allocates nothing.
void EventResubscribe(benchmark::State& state) {
    const auto handlers = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(handlers);
    Engine::Event<int> event;
    for (Listener& l : listeners) {
        event.Add<&Listener::OnValue>(&l);
    }
    Listener& first = listeners.front();
    event.Remove<&Listener::OnValue>(&first);
    event.Add<&Listener::OnValue>(&first); // warm up
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        event.Remove<&Listener::OnValue>(&first);
        event.Add<&Listener::OnValue>(&first);
        benchmark::DoNotOptimize(listeners.data());
    }
}
BENCHMARK(EventResubscribe)->Arg(1)->Arg(8)->Arg(9)->Arg(100);

} // namespace
