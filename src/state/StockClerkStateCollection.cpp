/*
 * Builds one clerk per config in ascending id order, giving it its product and its saved hire
 * flag, and counts the clerks that are open. A clerk that is still closed gets a handler, which
 * adds it to the counter when its product opens and then removes itself. The destructor therefore
 * takes the handler off closed clerks only.
 */
#include "state/StockClerkStateCollection.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/SavedValueRepair.h"
#include "engine/core/Errors.h"
#include "state/ProductStateCollection.h"

namespace Game::Core {

namespace {

constexpr std::string_view ListPath = "World.Business.StockClerks";

} // namespace

StockClerkStateCollection::StockClerkStateCollection(std::span<const StockClerkConfig> configs,
                                                     ProductStateCollection& products,
                                                     const StockClerkStateCollectionData& data) {
    // Pointers are sorted because the configs belong to the caller and are const. Ids given as 3,
    // 1, 2 are added as 1, 2, 3.
    std::vector<const StockClerkConfig*> ordered;
    ordered.reserve(configs.size());
    for (const StockClerkConfig& config : configs) {
        ordered.push_back(&config);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const StockClerkConfig* a, const StockClerkConfig* b) { return a->Id < b->Id; });

    const std::span<const StockClerkStateData> records(data.Content);
    const auto first = SavedValueRepair::FirstOfEachId(
        records,
        [&](int id) {
            return std::any_of(configs.begin(), configs.end(), [id](const StockClerkConfig& c) { return c.Id == id; });
        },
        ListPath);
    for (const StockClerkConfig* config : ordered) {
        ProductState* product = products.GetItem(config->TargetProductId);
        if (product == nullptr) {
            throw Engine::ArgumentError("The stock clerk " + std::to_string(config->Id) + " carries the product " +
                                        std::to_string(config->TargetProductId) + ", which does not exist");
        }
        // StockClerkState reads nothing but IsHire from the record, so the missing id of a default
        // record does no harm.
        const StockClerkStateData* saved = SavedValueRepair::Find(first, records, config->Id);
        StockClerkState& stockClerk =
            _items.Add(config->Id, *config, *product, saved != nullptr ? *saved : StockClerkStateData{});
        if (stockClerk.IsOpen()) {
            _openCounter.Add(1);
        } else {
            stockClerk.OpenChanged().Add<&StockClerkStateCollection::StockClerkOnOpenChanged>(this);
        }
    }
}

StockClerkStateCollection::~StockClerkStateCollection() {
    for (StockClerkState& stockClerk : *this) {
        if (!stockClerk.IsOpen()) {
            stockClerk.OpenChanged().Remove<&StockClerkStateCollection::StockClerkOnOpenChanged>(this);
        }
    }
}

StockClerkStateCollectionData StockClerkStateCollection::GetStateData() const {
    StockClerkStateCollectionData data;
    for (const StockClerkState& stockClerk : *this) {
        // A clerk who is not hired leaves no record; the constructor gives a clerk without one the
        // default record.
        if (stockClerk.IsHire()) {
            data.Content.push_back(StockClerkStateData{stockClerk.Id(), true});
        }
    }
    return data;
}

void StockClerkStateCollection::StockClerkOnOpenChanged(StockClerkState& stockClerk, bool isOpen) {
    if (!isOpen) {
        return;
    }
    stockClerk.OpenChanged().Remove<&StockClerkStateCollection::StockClerkOnOpenChanged>(this);
    _openCounter.Add(1);
}

} // namespace Game::Core
