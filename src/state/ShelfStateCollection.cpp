#include "state/ShelfStateCollection.h"

#include <string>

#include "engine/core/Errors.h"
#include "state/ProductStateCollection.h"

namespace Game::Core {

namespace {

const ShelfStateData* FindFirst(const ShelfStateCollectionData& data, int id) {
    for (const ShelfStateData& record : data.Content) {
        if (record.Id == id) {
            return &record;
        }
    }
    return nullptr;
}

} // namespace

ShelfStateCollection::ShelfStateCollection(std::span<const ShelfConfig> configs,
                                           ProductStateCollection& products,
                                           const ShelfStateCollectionData& data)
    : _visitorsInside(data.VisitorsInside) {
    try {
        for (const ShelfConfig& config : configs) {
            AddShelf(config, products, data);
        }
    } catch (...) {
        // No destructor runs for a collection that failed to build: let go here.
        Release();
        throw;
    }
}

ShelfStateCollection::~ShelfStateCollection() {
    Release();
}

void ShelfStateCollection::AddShelf(const ShelfConfig& config, ProductStateCollection& products,
                                    const ShelfStateCollectionData& data) {
    ProductState* product = products.GetItem(config.ProductId);
    if (product == nullptr) {
        throw Engine::ArgumentError("The shelf " + std::to_string(config.Id) + " holds the product " +
                                    std::to_string(config.ProductId) + ", which does not exist");
    }
    const ShelfStateData* saved = FindFirst(data, config.Id);
    ShelfState& shelf = _items.Add(config.Id, config, *product, saved != nullptr ? *saved : ShelfStateData{});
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
    shelf.OpenChanged().Remove<&ShelfStateCollection::ShelfOnOpenChanged>(this);
    CountOpened(shelf);
}

void ShelfStateCollection::CountOpened(ShelfState& shelf) {
    shelf.Product().Open();
    _openCounter.Add(1);
}

} // namespace Game::Core
