/*
 * Builds the store's parts from design data and saved records, and gathers their records again for
 * saving. The products are shared by reference, so the parts that use them are built later and
 * taken down earlier.
 */
#include "state/BusinessState.h"

namespace Game::Core {

BusinessState::BusinessState(const DesignData& design, const BusinessStateData& data) {
    SetInstance(this);
    _locationId = FirstLocationId;
    _prestige = std::make_unique<PrestigeState>();
    _products = std::make_unique<ProductStateCollection>(design.Products, data.Products);
    _shelves = std::make_unique<ShelfStateCollection>(design.Shelves, *_products, data.Shelves);
    _servicePlaces =
        std::make_unique<ServicePlaceStateCollection>(design.ServicePlaces, *_products, data.ServicePlaces);
    _stockClerks = std::make_unique<StockClerkStateCollection>(design.StockClerks, *_products, data.StockClerks);
    // Cashiers look up their checkouts while being built, so the service places must already be
    // filled.
    _cashiers = std::make_unique<CashierStateCollection>(design.Cashiers, *_servicePlaces, data.Cashiers);
    _visitorFlow = std::make_unique<Core::VisitorFlow>(*_shelves);
    for (ProductState& product : *_products) {
        // The false leaves the summing to the single Recalculate after the loop.
        _prestige->Add(product.Prestige(), false);
    }
    _prestige->Recalculate();
}

// The explicit order is needed because members are destroyed in reverse of their declaration,
// which would take the prestige down last, after the products it listens to.
BusinessState::~BusinessState() {
    // Subscribers go before what they listen to: the prestige sums the products' prestige, the
    // flow follows the shelves, the staff follow their checkouts and products.
    _prestige.reset();
    _visitorFlow.reset();
    _cashiers.reset();
    _stockClerks.reset();
    _servicePlaces.reset();
    _shelves.reset();
    _products.reset();
}

BusinessStateData BusinessState::GetStateData() const {
    return BusinessStateData{_products->GetStateData(), _shelves->GetStateData(), _servicePlaces->GetStateData(),
                             _stockClerks->GetStateData(), _cashiers->GetStateData()};
}

} // namespace Game::Core
