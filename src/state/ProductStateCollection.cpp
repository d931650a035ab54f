/*
 * Builds the products from design data and repaired saved levels, then keeps the open count and
 * average price up to date as products open. Each closed product carries a handler that removes
 * itself on opening, after which the product's price belongs to the average. Saving walks the same
 * collection and writes one record per product.
 */
#include "state/ProductStateCollection.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "common/values/groups/matchgroup/AverageDoubleMatchGroup.h"
#include "core/SavedValueRepair.h"

namespace Game::Core {

namespace {

constexpr std::string_view ListPath = "World.Business.Products";

// The saved record of the product, with its level inside the config's range.
ProductStateData CleanRecord(const ProductConfig& config, std::span<const ProductStateData> records,
                             const std::map<int, std::size_t>& first) {
    const ProductStateData* saved = SavedValueRepair::Find(first, records, config.Id);
    if (saved == nullptr) {
        return ProductStateData{config.Id, 0};
    }
    ProductStateData record = *saved;
    // A level below the start level is raised to it by the level rules themselves; only a level
    // that no product can have is a fault.
    const std::size_t index = first.at(config.Id);
    // The index is the record's position in the saved list, not the product id, so the field path
    // leads to the entry the level came from. Find has returned a record by now, so the id is
    // present in the map.
    record.Level = SavedValueRepair::Within(record.Level, 0, config.Upgradable.MaximumLevel,
                                            SavedValueRepair::Field(SavedValueRepair::Item(ListPath, index), "Level"));
    return record;
}

} // namespace

ProductStateCollection::ProductStateCollection(std::span<const ProductConfig> configs,
                                               const ProductStateCollectionData& data)
    : _averagePrice(std::make_unique<Zelt::Common::Values::Groups::MatchGroup::AverageDoubleMatchGroup>()) {
    // The configs are read-only, so pointers to them are sorted instead. They are needed only
    // during construction, as each ProductState keeps its own copy of its config.
    std::vector<const ProductConfig*> ordered;
    ordered.reserve(configs.size());
    for (const ProductConfig& config : configs) {
        ordered.push_back(&config);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ProductConfig* a, const ProductConfig* b) { return a->Id < b->Id; });

    const std::span<const ProductStateData> records(data.Content);
    const auto first = SavedValueRepair::FirstOfEachId(
        records,
        [&](int id) {
            return std::any_of(configs.begin(), configs.end(), [id](const ProductConfig& c) { return c.Id == id; });
        },
        ListPath);
    for (const ProductConfig* config : ordered) {
        ProductState& product = _items.Add(config->Id, *config, CleanRecord(*config, records, first));
        if (product.IsOpen()) {
            _openCounter.Add(1);
            // Passing false puts off the averaging, which is done once after the loop.
            _averagePrice.Add(product.SellPrice(), false);
        } else {
            // A closed product stays out of the count and the average until this handler runs.
            product.OpenChanged().Add<&ProductStateCollection::ProductOnOpenChanged>(this);
        }
    }
    _averagePrice.Recalculate();
}

ProductStateCollection::~ProductStateCollection() {
    for (ProductState& product : *this) {
        // Open products have already dropped the handler in ProductOnOpenChanged. The average
        // group, a member of this class, is destroyed before the inherited _items, so the prices
        // it refers to still exist when it goes.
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
    // One opening is all there is to hear about; removing the handler here also matches the
    // destructor, which skips open products.
    product.OpenChanged().Remove<&ProductStateCollection::ProductOnOpenChanged>(this);
    _openCounter.Add(1);
    // ProductState::Open raises this event before lifting level 0 to level 1, so such a product
    // joins with price 0. With open prices 10 and 20 the average goes from 15 to 10 at first, and
    // the upgrade that follows sets the real price.
    _averagePrice.Add(product.SellPrice(), true);
}

} // namespace Game::Core
