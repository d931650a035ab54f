/*
 * Builds one cashier for each config, joined to its checkout and saved record, and counts the open
 * ones. Cashiers that start open are counted at once; the others are listened to until they open.
 * A cashier's IsOpen therefore also tells whether this collection still has a listener on it.
 */
#include "state/CashierStateCollection.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/SavedValueRepair.h"
#include "engine/core/Errors.h"
#include "state/ServicePlaceStateCollection.h"

namespace Game::Core {

namespace {

constexpr std::string_view ListPath = "World.Business.Cashiers";

} // namespace

CashierStateCollection::CashierStateCollection(std::span<const CashierConfig> configs,
                                               ServicePlaceStateCollection& servicePlaces,
                                               const CashierStateCollectionData& data) {
    const std::span<const CashierStateData> records(data.Content);
    // The predicate tells which ids the design data know. The result is looked up by id below, so
    // the order of the saved records need not match the configs.
    const auto first = SavedValueRepair::FirstOfEachId(
        records,
        [&](int id) {
            return std::any_of(configs.begin(), configs.end(), [id](const CashierConfig& c) { return c.Id == id; });
        },
        ListPath);
    for (const CashierConfig& config : configs) {
        ServicePlaceState* servicePlace = servicePlaces.GetItem(config.TargetServicePlaceId);
        if (servicePlace == nullptr) {
            throw Engine::ArgumentError("The cashier " + std::to_string(config.Id) + " serves the service place " +
                                        std::to_string(config.TargetServicePlaceId) + ", which does not exist");
        }
        const CashierStateData* saved = SavedValueRepair::Find(first, records, config.Id);
        CashierState& cashier =
            _items.Add(config.Id, config, *servicePlace, saved != nullptr ? *saved : CashierStateData{});
        // With three cashiers of which one starts open, the counter begins at 1 and two listeners
        // are added; it reaches 3 once both have opened.
        if (cashier.IsOpen()) {
            _openCounter.Add(1);
        } else {
            cashier.OpenChanged().Add<&CashierStateCollection::CashierOnOpenChanged>(this);
        }
    }
}

CashierStateCollection::~CashierStateCollection() {
    for (CashierState& cashier : *this) {
        if (!cashier.IsOpen()) {
            cashier.OpenChanged().Remove<&CashierStateCollection::CashierOnOpenChanged>(this);
        }
    }
}

CashierStateCollectionData CashierStateCollection::GetStateData() const {
    CashierStateCollectionData data;
    for (const CashierState& cashier : *this) {
        // A cashier left out here has no record at the next load and is built from a default one.
        if (cashier.IsHire()) {
            data.Content.push_back(CashierStateData{cashier.Id(), true});
        }
    }
    return data;
}

void CashierStateCollection::CashierOnOpenChanged(CashierState& cashier, bool isOpen) {
    if (!isOpen) {
        return;
    }
    // Dropping the listener at the first opening keeps a cashier from being counted twice, and
    // fits the destructor, which skips open cashiers.
    cashier.OpenChanged().Remove<&CashierStateCollection::CashierOnOpenChanged>(this);
    _openCounter.Add(1);
}

} // namespace Game::Core
