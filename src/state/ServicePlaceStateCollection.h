#pragma once

#include <span>

#include "common/ItemCollection.h"
#include "state/ServicePlaceState.h"
#include "state/configs/ServicePlaceConfig.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {

// Every checkout of the store, in the order of the design data.
class ServicePlaceStateCollection : public Zelt::ItemCollection<ServicePlaceState> {
public:
    // Each place takes the first saved record with its id (none: closed, nothing paid, no
    // visitors, no money). A repeated id throws Engine::ArgumentError.
    ServicePlaceStateCollection(std::span<const ServicePlaceConfig> configs,
                                const ServicePlaceStateCollectionData& data);

    ServicePlaceStateCollectionData GetStateData() const;
};

} // namespace Game::Core
