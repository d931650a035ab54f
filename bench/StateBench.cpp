#include <benchmark/benchmark.h>
#include <vector>

#include "AllocationCounter.h"
#include "engine/resources/Resources.h"
#include "state/BusinessState.h"
#include "state/configs/DesignData.h"

namespace {

using namespace Game::Core;

// The shipped first store half-way through: every product at level 5, every other shelf open
// with products on it, every checkout open, 40 visitors among the shelves and 5 at each of the
// 4 checkouts (60 saved visitors, none put back into a world yet), carrying 1 to 3 products.
BusinessStateData StoreUnderWay(const DesignData& design) {
    BusinessStateData data;
    for (const ProductConfig& product : design.Products) {
        data.Products.Content.push_back({product.Id, 5});
    }
    const int productCount = static_cast<int>(design.Products.size());
    const auto visitor = [productCount](int i) {
        VisitorStateData record;
        for (int k = 0; k <= i % 3; ++k) {
            record.productIds.push_back(1 + (i + k) % productCount);
        }
        return record;
    };
    int visitorIndex = 0;
    for (int i = 0; i < 40; ++i) {
        data.Shelves.VisitorsInside.Content.push_back(visitor(visitorIndex++));
    }
    bool isOpen = true;
    for (const ShelfConfig& shelf : design.Shelves) {
        data.Shelves.Content.push_back({shelf.Id, isOpen, shelf.OpenPrice, isOpen ? 6 : 0});
        isOpen = !isOpen;
    }
    for (const ServicePlaceConfig& place : design.ServicePlaces) {
        ServicePlaceStateData record{place.Id, true, place.OpenPrice, {}, ScientificNotationData(1234.5)};
        for (int i = 0; i < 5; ++i) {
            record.VisitorsInside.Content.push_back(visitor(visitorIndex++));
        }
        data.ServicePlaces.Content.push_back(record);
    }
    data.StockClerks.Content = {{1, true}, {2, true}};
    data.Cashiers.Content = {{1, true}};
    return data;
}

void BusinessStateGetStateData(benchmark::State& state) {
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    const DesignData design = DesignData::Load();
    BusinessState business(design, StoreUnderWay(design));
    benchmark::DoNotOptimize(business.GetStateData()); // warm up
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        BusinessStateData data = business.GetStateData();
        benchmark::DoNotOptimize(data.Shelves.VisitorsInside.Content.data());
    }
}
BENCHMARK(BusinessStateGetStateData);

} // namespace
