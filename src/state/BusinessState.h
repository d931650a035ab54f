#pragma once

#include <memory>

#include "core/Singleton.h"
#include "state/CashierStateCollection.h"
#include "state/PrestigeState.h"
#include "state/ProductStateCollection.h"
#include "state/ServicePlaceStateCollection.h"
#include "state/ShelfStateCollection.h"
#include "state/StockClerkStateCollection.h"
#include "state/VisitorFlow.h"
#include "state/configs/DesignData.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {

// The store: its products, shelves, checkouts and staff, with the prestige and the visitor flow
// that follow from them. The instance is the one built last.
//
// Built in this order: registration as the instance, the location, an empty prestige, products,
// shelves, service places, stock clerks, cashiers, the visitor flow, and last the prestige's
// members (every product's prestige), summed once.
class BusinessState : public Zelt::Common::Singleton<BusinessState> {
public:
    static constexpr int FirstLocationId = 1;

    // Throws Engine::ArgumentError when a config names a record that does not exist or an id
    // is repeated (DesignData::Load has already refused such data with the file's name).
    BusinessState(const DesignData& design, const BusinessStateData& data);
    ~BusinessState();

    int LocationId() const { return _locationId; }
    PrestigeState& Prestige() { return *_prestige; }
    const PrestigeState& Prestige() const { return *_prestige; }
    ProductStateCollection& Products() { return *_products; }
    const ProductStateCollection& Products() const { return *_products; }
    ShelfStateCollection& Shelves() { return *_shelves; }
    const ShelfStateCollection& Shelves() const { return *_shelves; }
    ServicePlaceStateCollection& ServicePlaces() { return *_servicePlaces; }
    const ServicePlaceStateCollection& ServicePlaces() const { return *_servicePlaces; }
    StockClerkStateCollection& StockClerks() { return *_stockClerks; }
    const StockClerkStateCollection& StockClerks() const { return *_stockClerks; }
    CashierStateCollection& Cashiers() { return *_cashiers; }
    const CashierStateCollection& Cashiers() const { return *_cashiers; }
    Core::VisitorFlow& VisitorFlow() { return *_visitorFlow; }
    const Core::VisitorFlow& VisitorFlow() const { return *_visitorFlow; }

    BusinessStateData GetStateData() const;

private:
    int _locationId = 0;
    // Held by pointer so that they are built in the order above, after the registration, and
    // taken down subscribers first.
    std::unique_ptr<PrestigeState> _prestige;
    std::unique_ptr<ProductStateCollection> _products;
    std::unique_ptr<ShelfStateCollection> _shelves;
    std::unique_ptr<ServicePlaceStateCollection> _servicePlaces;
    std::unique_ptr<StockClerkStateCollection> _stockClerks;
    std::unique_ptr<CashierStateCollection> _cashiers;
    std::unique_ptr<Core::VisitorFlow> _visitorFlow;
};

} // namespace Game::Core
