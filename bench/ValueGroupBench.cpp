#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "common/values/DoubleValue.h"
#include "common/values/groups/DoubleValueGroup.h"
#include "common/values/groups/matchgroup/AdditionDoubleMatchGroup.h"

namespace {

using namespace Zelt::Common::Values;

struct SumListener {
    double last = 0.0;
    void GroupOnValueChanged(double value) { last = value; }
};

// One member write: the member's event, the group's recomputation over all 100 members and the
// group's own event. This runs per event in the game, so it must not allocate.
void DoubleValueGroupMemberSet(benchmark::State& state) {
    constexpr int memberCount = 100;
    SumListener listener; // before the group, so that it outlives the group's event
    std::vector<std::unique_ptr<DoubleValue>> members;
    Groups::DoubleValueGroup group(std::make_unique<Groups::MatchGroup::AdditionDoubleMatchGroup>());
    for (int i = 0; i < memberCount; ++i) {
        members.push_back(std::make_unique<DoubleValue>(1.0));
        group.Add(*members.back(), false);
    }
    group.Recalculate();
    group.ValueChanged().Add<&SumListener::GroupOnValueChanged>(&listener);
    DoubleValue& member = *members[memberCount / 2];
    member.Set(2.0); // warm up
    double next = 0.0;
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        member.Set(next);
        next += 1.0;
        benchmark::DoNotOptimize(listener.last);
    }
}
BENCHMARK(DoubleValueGroupMemberSet);

} // namespace
