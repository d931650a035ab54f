#pragma once

#include "common/upgrade/Level.h"
#include "engine/core/Event.h"
#include "state/configs/CashierConfig.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {

class ServicePlaceState;

// A cashier who can be hired once its checkout is open. Open mirrors the checkout and, like
// the hire flag, only ever goes from false to true. The checkout must outlive the cashier.
class CashierState {
public:
    CashierState(const CashierConfig& config, Core::ServicePlaceState& servicePlace, const CashierStateData& data);
    ~CashierState();
    CashierState(const CashierState&) = delete;
    CashierState& operator=(const CashierState&) = delete;

    Engine::EventSource<CashierState&, bool>& OpenChanged() { return _openChanged; }
    Engine::EventSource<CashierState&, bool>& HireChanged() { return _hireChanged; }

    bool IsOpen() const { return _isOpen; }
    bool IsHire() const { return _isHire; }
    int Id() const { return _config.Id; }
    const CashierConfig& Config() const { return _config; }
    Core::ServicePlaceState& ServicePlaceState() { return *_servicePlace; }
    const Core::ServicePlaceState& ServicePlaceState() const { return *_servicePlace; }
    // From 1, with no practical maximum.
    Zelt::Common::Upgrade::Level& Level() { return _level; }
    const Zelt::Common::Upgrade::Level& Level() const { return _level; }

    // Hires the cashier (HireChanged(true), once).
    void Hire();

    CashierStateData GetStateData() const { return CashierStateData{_config.Id, _isHire}; }

private:
    void ServicePlaceOnOpenChanged(Core::ServicePlaceState& servicePlace, bool isOpen);

    CashierConfig _config;
    Core::ServicePlaceState* _servicePlace;
    Zelt::Common::Upgrade::Level _level;
    bool _isOpen;
    bool _isHire;
    Engine::Event<CashierState&, bool> _openChanged;
    Engine::Event<CashierState&, bool> _hireChanged;
};

} // namespace Game::Core
