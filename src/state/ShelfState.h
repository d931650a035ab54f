#pragma once

#include "common/progress/DoubleProgress.h"
#include "engine/core/Event.h"
#include "state/ShelfProductsCounter.h"
#include "state/configs/ShelfConfig.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {

class ProductState;

// A shelf of one product. A closed shelf is paid open through its FillOpener and opens itself
// the moment the opener is full (at once when its price is 0). Open only ever goes from false
// to true. The product must outlive the shelf.
class ShelfState {
public:
    // A closed shelf starts with no products, whatever the record says.
    ShelfState(const ShelfConfig& config, ProductState& product, const ShelfStateData& data);
    ~ShelfState();
    ShelfState(const ShelfState&) = delete;
    ShelfState& operator=(const ShelfState&) = delete;

    Engine::EventSource<ShelfState&, bool>& OpenChanged() { return _openChanged; }

    bool IsOpen() const { return _isOpen; }
    int Id() const { return _config.Id; }
    const ShelfConfig& Config() const { return _config; }
    ProductState& Product() { return *_product; }
    const ProductState& Product() const { return *_product; }
    // The money paid towards OpenPrice.
    Zelt::Common::Progress::DoubleProgress& FillOpener() { return _fillOpener; }
    const Zelt::Common::Progress::DoubleProgress& FillOpener() const { return _fillOpener; }
    ShelfProductsCounter& ProductsCounter() { return _productsCounter; }
    const ShelfProductsCounter& ProductsCounter() const { return _productsCounter; }

    ShelfStateData GetStateData() const;

private:
    void FillOpenerOnFulled(bool isFull);

    ShelfConfig _config;
    ProductState* _product;
    Zelt::Common::Progress::DoubleProgress _fillOpener;
    ShelfProductsCounter _productsCounter;
    bool _isOpen;
    bool _isWaitingForOpener = false;
    Engine::Event<ShelfState&, bool> _openChanged;
};

} // namespace Game::Core
