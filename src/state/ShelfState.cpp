/*
 * Restores a shelf as open, newly opened or waiting for payment, and opens it when its opener
 * fills. The opener's handler exists only in the waiting case, and _isWaitingForOpener records
 * that for the destructor.
 */
#include "state/ShelfState.h"

#include "state/ProductState.h"

namespace Game::Core {

ShelfState::ShelfState(const ShelfConfig& config, ProductState& product, const ShelfStateData& data)
    : _config(config), _product(&product), _fillOpener(data.FillOpenPrice, config.OpenPrice, false),
      _isOpen(data.IsOpen) {
    if (_isOpen) {
        // Only this branch takes over the saved count. A record with IsOpen false, 6 products and
        // an OpenPrice of 0 gives an open shelf with 0 products. The maximum is still 0 at this
        // point.
        _productsCounter.Current().Set(data.ProductsCount);
    } else if (_fillOpener.IsFull()) {
        // Already paid in full (or free): nobody can be listening yet, so it simply is open.
        _isOpen = true;
    } else {
        _isWaitingForOpener = true;
        _fillOpener.Fulled().Add<&ShelfState::FillOpenerOnFulled>(this);
    }
}

ShelfState::~ShelfState() {
    // After opening, or if the shelf never waited, there is no handler to remove.
    if (_isWaitingForOpener) {
        _fillOpener.Fulled().Remove<&ShelfState::FillOpenerOnFulled>(this);
    }
}

ShelfStateData ShelfState::GetStateData() const {
    return ShelfStateData{_config.Id, _isOpen, _fillOpener.Current(), _productsCounter.Current().Value()};
}

void ShelfState::FillOpenerOnFulled(bool isFull) {
    if (!isFull) {
        return;
    }
    // Everything is settled before the raise: the handler is gone, the destructor will not remove
    // it again, and listeners see IsOpen() as true. The removal takes place from within the
    // opener's own event.
    _isWaitingForOpener = false;
    _fillOpener.Fulled().Remove<&ShelfState::FillOpenerOnFulled>(this);
    _isOpen = true;
    _openChanged.Raise(*this, true);
}

} // namespace Game::Core
