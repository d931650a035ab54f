#pragma once

#include <span>

#include "common/ItemCollection.h"
#include "common/values/IntValue.h"
#include "state/CashierState.h"
#include "state/configs/CashierConfig.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {

class ServicePlaceStateCollection;

// Every cashier in the order of the design data, with the number of those whose checkout is
// open. The checkouts must outlive the cashiers.
class CashierStateCollection : public Zelt::ItemCollection<CashierState> {
public:
    // Each cashier takes its hire flag from the first saved record with its id. A cashier naming
    // a checkout that does not exist, or a repeated id, throws Engine::ArgumentError.
    CashierStateCollection(std::span<const CashierConfig> configs, ServicePlaceStateCollection& servicePlaces,
                           const CashierStateCollectionData& data);
    ~CashierStateCollection() override;

    Zelt::Common::Values::IValue<int>& OpenCounter() { return _openCounter; }
    const Zelt::Common::Values::IValue<int>& OpenCounter() const { return _openCounter; }

    // The hired cashiers only.
    CashierStateCollectionData GetStateData() const;

private:
    void CashierOnOpenChanged(CashierState& cashier, bool isOpen);

    Zelt::Common::Values::IntValue _openCounter{0};
};

} // namespace Game::Core
