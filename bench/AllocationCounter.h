#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>

namespace Bench {

// Counts calls of the global operator new made by this process.
std::uint64_t AllocationCount();

// Measures allocations over the timed loop of a benchmark and reports them per iteration
// as the counter "allocs/op". Create it after warming up, right before the loop.
class AllocationReport {
public:
    explicit AllocationReport(benchmark::State& state) : _state(state), _start(AllocationCount()) {}
    ~AllocationReport() {
        const auto iterations = static_cast<double>(_state.iterations());
        const auto allocations = static_cast<double>(AllocationCount() - _start);
        _state.counters["allocs/op"] = iterations > 0 ? allocations / iterations : 0.0;
    }
    AllocationReport(const AllocationReport&) = delete;
    AllocationReport& operator=(const AllocationReport&) = delete;

private:
    benchmark::State& _state;
    std::uint64_t _start;
};

} // namespace Bench
