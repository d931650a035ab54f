#pragma once

#include <span>

#include "common/ItemCollection.h"
#include "common/values/IntValue.h"
#include "state/StockClerkState.h"
#include "state/configs/StockClerkConfig.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {

class ProductStateCollection;

// Every stock clerk in ascending id order, with the number of those whose product is open.
// The products must outlive the clerks.
class StockClerkStateCollection : public Zelt::ItemCollection<StockClerkState> {
public:
    // Sorted by id whatever the order given; each clerk takes its hire flag from the first saved
    // record with its id. A clerk naming a product that does not exist, or a repeated id, throws
    // Engine::ArgumentError.
    StockClerkStateCollection(std::span<const StockClerkConfig> configs, ProductStateCollection& products,
                              const StockClerkStateCollectionData& data);
    ~StockClerkStateCollection() override;

    Zelt::Common::Values::IValue<int>& OpenCounter() { return _openCounter; }
    const Zelt::Common::Values::IValue<int>& OpenCounter() const { return _openCounter; }

    // The hired clerks only.
    StockClerkStateCollectionData GetStateData() const;

private:
    void StockClerkOnOpenChanged(StockClerkState& stockClerk, bool isOpen);

    Zelt::Common::Values::IntValue _openCounter{0};
};

} // namespace Game::Core
