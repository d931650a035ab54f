#pragma once

#include "common/upgrade/Level.h"
#include "common/values/IntValue.h"
#include "engine/core/Event.h"
#include "state/configs/StockClerkConfig.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {

class ProductState;

// A stock clerk who can be hired once its product is open. Open mirrors the product and, like
// the hire flag, only ever goes from false to true. The product must outlive the clerk.
class StockClerkState {
public:
    StockClerkState(const StockClerkConfig& config, Core::ProductState& product, const StockClerkStateData& data);
    ~StockClerkState();
    StockClerkState(const StockClerkState&) = delete;
    StockClerkState& operator=(const StockClerkState&) = delete;

    Engine::EventSource<StockClerkState&, bool>& OpenChanged() { return _openChanged; }
    Engine::EventSource<StockClerkState&, bool>& HireChanged() { return _hireChanged; }

    bool IsOpen() const { return _isOpen; }
    bool IsHire() const { return _isHire; }
    int Id() const { return _config.Id; }
    const StockClerkConfig& Config() const { return _config; }
    Core::ProductState& ProductState() { return *_product; }
    const Core::ProductState& ProductState() const { return *_product; }
    // From 1, with no practical maximum.
    Zelt::Common::Upgrade::Level& Level() { return _level; }
    const Zelt::Common::Upgrade::Level& Level() const { return _level; }
    // The capacity the shop window shows (the config's).
    Zelt::Common::Values::IValue<int>& Capacity() { return _capacity; }
    const Zelt::Common::Values::IValue<int>& Capacity() const { return _capacity; }

    // Hires the clerk (HireChanged(true), once).
    void Hire();

    StockClerkStateData GetStateData() const { return StockClerkStateData{_config.Id, _isHire}; }

private:
    void ProductOnOpenChanged(Core::ProductState& product, bool isOpen);

    StockClerkConfig _config;
    Core::ProductState* _product;
    Zelt::Common::Upgrade::Level _level;
    Zelt::Common::Values::IntValue _capacity;
    bool _isOpen;
    bool _isHire;
    Engine::Event<StockClerkState&, bool> _openChanged;
    Engine::Event<StockClerkState&, bool> _hireChanged;
};

} // namespace Game::Core
