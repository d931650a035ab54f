#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "common/scientific_notation/ScientificNotationExtension.h"

namespace {

using Zelt::ScientificNotation::ScientificNotationExtension;

// Prices and money texts are refreshed whenever an amount changes; this formats 1,000 amounts
// spread evenly over the whole range of doubles (1 to 10^308) per iteration.
void ShortFormAcrossTheRange(benchmark::State& state) {
    std::vector<double> values;
    values.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        values.push_back(1.2345678 * std::pow(10.0, i * 308.0 / 1000.0));
    }
    std::size_t length = 0;
    for (double value : values) { // warm up
        length += ScientificNotationExtension::ToScnString(value, 2).size();
    }
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        for (double value : values) {
            std::string text = ScientificNotationExtension::ToScnString(value, 2);
            benchmark::DoNotOptimize(text.data());
            length += text.size();
        }
    }
    benchmark::DoNotOptimize(length);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(ShortFormAcrossTheRange);

} // namespace
