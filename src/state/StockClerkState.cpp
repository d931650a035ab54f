/*
 * Follows a product until it opens and keeps the hire flag. The handler on the product is there
 * only while the clerk is closed, so the destructor removes it only then.
 */
#include "state/StockClerkState.h"

#include <limits>

#include "state/ProductState.h"

namespace Game::Core {

StockClerkState::StockClerkState(const StockClerkConfig& config, Core::ProductState& product,
                                 const StockClerkStateData& data)
    : _config(config), _product(&product), _level(1, std::numeric_limits<int>::max()), _capacity(config.Capacity),
      _isOpen(product.IsOpen()), _isHire(data.IsHire) {
    if (!_isOpen) {
        _product->OpenChanged().Add<&StockClerkState::ProductOnOpenChanged>(this);
    }
}

StockClerkState::~StockClerkState() {
    if (!_isOpen) {
        _product->OpenChanged().Remove<&StockClerkState::ProductOnOpenChanged>(this);
    }
}

void StockClerkState::Hire() {
    if (_isHire) {
        return;
    }
    // Set before raising, so a listener that calls Hire again returns at once.
    _isHire = true;
    _hireChanged.Raise(*this, true);
}

void StockClerkState::ProductOnOpenChanged(Core::ProductState&, bool isOpen) {
    if (!isOpen) {
        return;
    }
    _product->OpenChanged().Remove<&StockClerkState::ProductOnOpenChanged>(this);
    // Set before raising, so listeners already see IsOpen as true.
    _isOpen = true;
    _openChanged.Raise(*this, true);
}

} // namespace Game::Core
