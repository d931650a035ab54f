/*
 * Builds the shelves from the design data and a save, and counts the open ones. The constructor
 * cleans the saved visitors, maps each shelf id to its first record, then passes each config
 * through CleanRecord and AddShelf. A shelf that loads open is counted at once. A closed one gets
 * a handler on its OpenChanged, which counts it when it opens and then takes itself off. So a
 * shelf carries the handler just as long as it is closed, and Release relies on that to know what
 * to take off.
 */
#include "state/ShelfStateCollection.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/SavedValueRepair.h"
#include "engine/core/Errors.h"
#include "state/ProductStateCollection.h"

namespace Game::Core {

namespace {

constexpr std::string_view ListPath = "World.Business.Shelves";

} // namespace

ShelfStateData ShelfStateCollection::CleanRecord(const ShelfConfig& config, std::span<const ShelfStateData> records,
                                                 const std::map<int, std::size_t>& first) {
    const ShelfStateData* saved = SavedValueRepair::Find(first, records, config.Id);
    // A shelf without a record, such as one added to the design data after the save was made,
    // starts closed and empty.
    if (saved == nullptr) {
        return ShelfStateData{config.Id, false, 0.0, 0};
    }
    const std::string record = SavedValueRepair::Item(ListPath, first.at(config.Id));
    ShelfStateData clean = *saved;
    // With an OpenPrice of 500 the payment must lie between 0 and 500, so a saved 700 is out of
    // range. The warning names the field by its place in the saved list.
    clean.FillOpenPrice = SavedValueRepair::Within(clean.FillOpenPrice, 0.0, config.OpenPrice,
                                                   SavedValueRepair::Field(record, "FillOpenPrice"));
    // A closed shelf holds nothing whatever it says; that is the shelf's rule, not a fault.
    if (clean.IsOpen) {
        clean.ProductsCount = SavedValueRepair::Within(clean.ProductsCount, 0, MaximumProductsCount,
                                                       SavedValueRepair::Field(record, "ProductsCount"));
    }
    return clean;
}

ShelfStateCollection::ShelfStateCollection(std::span<const ShelfConfig> configs, ProductStateCollection& products,
                                           const ShelfStateCollectionData& data)
    : _visitorsInside(VisitorsInsideState::CleanData(data.VisitorsInside, products,
                                                     SavedValueRepair::Field(ListPath, "VisitorsInside"))) {
    const std::span<const ShelfStateData> records(data.Content);
    const auto first = SavedValueRepair::FirstOfEachId(
        records,
        [&](int id) {
            return std::any_of(configs.begin(), configs.end(), [id](const ShelfConfig& c) { return c.Id == id; });
        },
        ListPath);
    try {
        // The visitors were cleaned in the initializer list, before this block, when there was no
        // shelf to let go of yet.
        for (const ShelfConfig& config : configs) {
            AddShelf(config, products, CleanRecord(config, records, first));
        }
    } catch (...) {
        // No destructor runs for a collection that failed to build: let go here.
        Release();
        throw;
    }
}

ShelfStateCollection::~ShelfStateCollection() { Release(); }

void ShelfStateCollection::AddShelf(const ShelfConfig& config, ProductStateCollection& products,
                                    const ShelfStateData& record) {
    // Looked up before the shelf is added, so a missing product leaves no half-connected shelf
    // behind.
    ProductState* product = products.GetItem(config.ProductId);
    if (product == nullptr) {
        throw Engine::ArgumentError("The shelf " + std::to_string(config.Id) + " holds the product " +
                                    std::to_string(config.ProductId) + ", which does not exist");
    }
    ShelfState& shelf = _items.Add(config.Id, config, *product, record);
    product->CapacityTracker().Add(shelf.ProductsCounter());
    if (shelf.IsOpen()) {
        CountOpened(shelf);
    } else {
        shelf.OpenChanged().Add<&ShelfStateCollection::ShelfOnOpenChanged>(this);
    }
}

void ShelfStateCollection::Release() {
    for (ShelfState& shelf : *this) {
        if (!shelf.IsOpen()) {
            shelf.OpenChanged().Remove<&ShelfStateCollection::ShelfOnOpenChanged>(this);
        }
        // The products' trackers sum the shelves' counters, which go with the shelves.
        shelf.Product().CapacityTracker().Destroy();
    }
}

ShelfStateCollectionData ShelfStateCollection::GetStateData() const {
    ShelfStateCollectionData data;
    data.VisitorsInside = _visitorsInside.GetStateData();
    data.Content.reserve(static_cast<std::size_t>(Count()));
    for (const ShelfState& shelf : *this) {
        data.Content.push_back(shelf.GetStateData());
    }
    return data;
}

void ShelfStateCollection::ShelfOnOpenChanged(ShelfState& shelf, bool isOpen) {
    if (!isOpen) {
        return;
    }
    // Taken off before counting, so one shelf can add no more than 1 to the counter.
    shelf.OpenChanged().Remove<&ShelfStateCollection::ShelfOnOpenChanged>(this);
    CountOpened(shelf);
}

void ShelfStateCollection::CountOpened(ShelfState& shelf) {
    // The product opens before the counter changes, so whoever listens to the counter finds the
    // product's Open already called.
    shelf.Product().Open();
    _openCounter.Add(1);
}

} // namespace Game::Core
