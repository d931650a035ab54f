#pragma once

#include <span>

#include "common/ItemCollection.h"
#include "common/values/IntValue.h"
#include "common/values/groups/DoubleValueGroup.h"
#include "state/ProductState.h"
#include "state/configs/ProductConfig.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {

// Every product of the store, in ascending id order, with the number of open products and the
// average sell price over them (not-a-number while none is open).
class ProductStateCollection : public Zelt::ItemCollection<ProductState> {
public:
    // One product per config, sorted by id whatever the order given; each takes the first saved
    // record with its id (none: level 0). A repeated config id throws Engine::ArgumentError.
    ProductStateCollection(std::span<const ProductConfig> configs, const ProductStateCollectionData& data);
    ~ProductStateCollection() override;

    Zelt::Common::Values::IValue<double>& AveragePrice() { return _averagePrice; }
    const Zelt::Common::Values::IValue<double>& AveragePrice() const { return _averagePrice; }
    Zelt::Common::Values::IValue<int>& OpenCounter() { return _openCounter; }
    const Zelt::Common::Values::IValue<int>& OpenCounter() const { return _openCounter; }

    // Every product, even those at level 0, in id order.
    ProductStateCollectionData GetStateData() const;

private:
    void ProductOnOpenChanged(ProductState& product, bool isOpen);

    Zelt::Common::Values::Groups::DoubleValueGroup _averagePrice;
    Zelt::Common::Values::IntValue _openCounter{0};
};

} // namespace Game::Core
