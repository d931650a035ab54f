#pragma once

#include <memory>

#include "core/Singleton.h"
#include "state/BusinessState.h"
#include "state/GameCurrency.h"
#include "state/configs/DesignData.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {

// The currencies and the store. Registers itself as the instance, then builds the currencies,
// then the store.
class WorldState : public Zelt::Common::Singleton<WorldState> {
public:
    WorldState(const DesignData& design, const WorldStateData& data);
    ~WorldState();

    GameCurrency& Currency() { return *_currency; }
    const GameCurrency& Currency() const { return *_currency; }
    BusinessState& Business() { return *_business; }
    const BusinessState& Business() const { return *_business; }

    WorldStateData GetStateData() const;

private:
    std::unique_ptr<GameCurrency> _currency;
    std::unique_ptr<BusinessState> _business;
};

} // namespace Game::Core
