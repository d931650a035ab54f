/*
 * Opens a cashier when its checkout opens and records the hire. The listener on the checkout
 * exists exactly as long as _isOpen is false, and the destructor relies on that.
 */
#include "state/CashierState.h"

#include <limits>

#include "state/ServicePlaceState.h"

namespace Game::Core {

CashierState::CashierState(const CashierConfig& config, Core::ServicePlaceState& servicePlace,
                           const CashierStateData& data)
    : _config(config), _servicePlace(&servicePlace), _level(1, std::numeric_limits<int>::max()),
      _isOpen(servicePlace.IsOpen()), _isHire(data.IsHire) {
    if (!_isOpen) {
        _servicePlace->OpenChanged().Add<&CashierState::ServicePlaceOnOpenChanged>(this);
    }
}

CashierState::~CashierState() {
    if (!_isOpen) {
        _servicePlace->OpenChanged().Remove<&CashierState::ServicePlaceOnOpenChanged>(this);
    }
}

void CashierState::Hire() {
    // A cashier loaded as hired stops here too, so HireChanged is not raised for it.
    if (_isHire) {
        return;
    }
    _isHire = true;
    _hireChanged.Raise(*this, true);
}

void CashierState::ServicePlaceOnOpenChanged(Core::ServicePlaceState&, bool isOpen) {
    if (!isOpen) {
        return;
    }
    // Removed before _isOpen turns true, since the destructor will then no longer remove it.
    _servicePlace->OpenChanged().Remove<&CashierState::ServicePlaceOnOpenChanged>(this);
    _isOpen = true;
    _openChanged.Raise(*this, true);
}

} // namespace Game::Core
