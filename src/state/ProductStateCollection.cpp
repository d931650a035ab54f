#include "state/ProductStateCollection.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/values/groups/matchgroup/AverageDoubleMatchGroup.h"

namespace Game::Core {

namespace {

const ProductStateData* FindFirst(const ProductStateCollectionData& data, int id) {
    for (const ProductStateData& record : data.Content) {
        if (record.Id == id) {
            return &record;
        }
    }
    return nullptr;
}

} // namespace

ProductStateCollection::ProductStateCollection(std::span<const ProductConfig> configs,
                                               const ProductStateCollectionData& data)
    : _averagePrice(std::make_unique<Zelt::Common::Values::Groups::MatchGroup::AverageDoubleMatchGroup>()) {
    std::vector<const ProductConfig*> ordered;
    ordered.reserve(configs.size());
    for (const ProductConfig& config : configs) {
        ordered.push_back(&config);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ProductConfig* a, const ProductConfig* b) { return a->Id < b->Id; });

    for (const ProductConfig* config : ordered) {
        const ProductStateData* saved = FindFirst(data, config->Id);
        ProductState& product =
            _items.Add(config->Id, *config, saved != nullptr ? *saved : ProductStateData{});
        if (product.IsOpen()) {
            _openCounter.Add(1);
            _averagePrice.Add(product.SellPrice(), false);
        } else {
            product.OpenChanged().Add<&ProductStateCollection::ProductOnOpenChanged>(this);
        }
    }
    _averagePrice.Recalculate();
}

ProductStateCollection::~ProductStateCollection() {
    for (ProductState& product : *this) {
        if (!product.IsOpen()) {
            product.OpenChanged().Remove<&ProductStateCollection::ProductOnOpenChanged>(this);
        }
    }
}

ProductStateCollectionData ProductStateCollection::GetStateData() const {
    ProductStateCollectionData data;
    data.Content.reserve(static_cast<std::size_t>(Count()));
    for (const ProductState& product : *this) {
        data.Content.push_back(product.GetStateData());
    }
    return data;
}

void ProductStateCollection::ProductOnOpenChanged(ProductState& product, bool isOpen) {
    if (!isOpen) {
        return;
    }
    product.OpenChanged().Remove<&ProductStateCollection::ProductOnOpenChanged>(this);
    _openCounter.Add(1);
    _averagePrice.Add(product.SellPrice(), true);
}

} // namespace Game::Core
