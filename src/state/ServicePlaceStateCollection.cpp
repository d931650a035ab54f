#include "state/ServicePlaceStateCollection.h"

namespace Game::Core {

namespace {

const ServicePlaceStateData* FindFirst(const ServicePlaceStateCollectionData& data, int id) {
    for (const ServicePlaceStateData& record : data.Content) {
        if (record.Id == id) {
            return &record;
        }
    }
    return nullptr;
}

} // namespace

ServicePlaceStateCollection::ServicePlaceStateCollection(std::span<const ServicePlaceConfig> configs,
                                                         const ServicePlaceStateCollectionData& data) {
    for (const ServicePlaceConfig& config : configs) {
        const ServicePlaceStateData* saved = FindFirst(data, config.Id);
        _items.Add(config.Id, config, saved != nullptr ? *saved : ServicePlaceStateData{});
    }
}

ServicePlaceStateCollectionData ServicePlaceStateCollection::GetStateData() const {
    ServicePlaceStateCollectionData data;
    data.Content.reserve(static_cast<std::size_t>(Count()));
    for (const ServicePlaceState& place : *this) {
        data.Content.push_back(place.GetStateData());
    }
    return data;
}

} // namespace Game::Core
