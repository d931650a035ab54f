/*
 * Restores the checkouts from design data and saved records, and writes them back in the same
 * order. Each config looks up the first saved record with its id, the record's values are
 * repaired, and only then is the state built from it. The products must exist beforehand, because
 * saved visitors are checked against them.
 */
#include "state/ServicePlaceStateCollection.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "common/scientific_notation/ScientificNotationData.h"
#include "core/SavedValueRepair.h"
#include "state/ProductStateCollection.h"

namespace Game::Core {

namespace {

constexpr std::string_view ListPath = "World.Business.ServicePlaces";

// The saved record of the place with its values inside their ranges.
ServicePlaceStateData CleanRecord(const ServicePlaceConfig& config, const ProductStateCollection& products,
                                  std::span<const ServicePlaceStateData> records,
                                  const std::map<int, std::size_t>& first) {
    const ServicePlaceStateData* saved = SavedValueRepair::Find(first, records, config.Id);
    if (saved == nullptr) {
        // Without a record only the id is filled in; the other fields keep the struct's defaults.
        ServicePlaceStateData fresh;
        fresh.Id = config.Id;
        return fresh;
    }
    const std::string record = SavedValueRepair::Item(ListPath, first.at(config.Id));
    ServicePlaceStateData clean = *saved;
    // IsOpen is left as saved. A record with 100 paid of an OpenPrice of 100 but IsOpen false
    // passes through unchanged, and the ServicePlaceState constructor then opens the place.
    clean.FillOpenPrice = SavedValueRepair::Within(clean.FillOpenPrice, 0.0, config.OpenPrice,
                                                   SavedValueRepair::Field(record, "FillOpenPrice"));
    const double money = clean.MoneyStackValue.ToDouble();
    const double cleanMoney = SavedValueRepair::Amount(money, SavedValueRepair::Field(record, "MoneyStackValue"));
    // Rewritten only when the repair changed the amount, so a good value keeps its saved notation
    // and is not converted there and back. The negated comparison also holds for NaN, which equals
    // nothing, whereas a plain test for "less" or "greater" would miss it.
    if (!(cleanMoney == money)) {
        clean.MoneyStackValue = Zelt::ScientificNotation::ScientificNotationData(cleanMoney);
    }
    // Visitors refer to products by id, so this step needs the product collection as well as the
    // record.
    clean.VisitorsInside = VisitorsInsideState::CleanData(clean.VisitorsInside, products,
                                                          SavedValueRepair::Field(record, "VisitorsInside"));
    return clean;
}

} // namespace

ServicePlaceStateCollection::ServicePlaceStateCollection(std::span<const ServicePlaceConfig> configs,
                                                         const ProductStateCollection& products,
                                                         const ServicePlaceStateCollectionData& data) {
    const std::span<const ServicePlaceStateData> records(data.Content);
    // Maps each id to the position of its first record. The test accepts only ids found in the
    // configs, so a record for a place that no longer exists is left out of the map.
    const auto first = SavedValueRepair::FirstOfEachId(
        records,
        [&](int id) {
            return std::any_of(configs.begin(), configs.end(),
                               [id](const ServicePlaceConfig& c) { return c.Id == id; });
        },
        ListPath);
    for (const ServicePlaceConfig& config : configs) {
        // Driven by the configs, not the records, so every configured place gets a state even when
        // nothing was saved for it. The products are used only for the repair and are not kept.
        _items.Add(config.Id, config, CleanRecord(config, products, records, first));
    }
}

ServicePlaceStateCollectionData ServicePlaceStateCollection::GetStateData() const {
    ServicePlaceStateCollectionData data;
    data.Content.reserve(static_cast<std::size_t>(Count()));
    // Closed places are written too, which preserves money already paid towards opening them.
    for (const ServicePlaceState& place : *this) {
        data.Content.push_back(place.GetStateData());
    }
    return data;
}

} // namespace Game::Core
