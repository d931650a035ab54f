#pragma once

#include <span>

#include "common/ItemCollection.h"
#include "state/ServicePlaceState.h"
#include "state/configs/ServicePlaceConfig.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {

class ProductStateCollection;

// Every checkout of the store, in the order of the design data.
class ServicePlaceStateCollection : public Zelt::ItemCollection<ServicePlaceState> {
public:
    // Each place takes the first saved record with its id (none: closed, nothing paid, no
    // visitors, no money). A repeated id throws Engine::ArgumentError. Saved values out of their
    // range are brought into it, records naming no place or repeating an id are dropped, and so are
    // the products of saved visitors that name no product, each with a warning (SavedValueRepair).
    ServicePlaceStateCollection(std::span<const ServicePlaceConfig> configs, const ProductStateCollection& products,
                                const ServicePlaceStateCollectionData& data);

    ServicePlaceStateCollectionData GetStateData() const;
};

} // namespace Game::Core
