#pragma once

#include <memory>

#include "core/SingletonBehaviour.h"
#include "engine/scene/Object.h"
#include "monetisation/MoneyProfitCalculator.h"
#include "monetisation/RewardType.h"
#include "state/GameInfo.h"

namespace Game::Monetisation {

// Pays rewards out into the game state, and prices the money bonus: its profit calculator is
// built as soon as the game state is loaded and handed to the purchases' MoneyBonus.
class RewardAccrual : public Zelt::Common::SingletonBehaviour<RewardAccrual> {
public:
    RewardAccrual();
    ~RewardAccrual() override;
    RewardAccrual(const RewardAccrual&) = delete;
    RewardAccrual& operator=(const RewardAccrual&) = delete;

    // Designer-set; without it the scene's GameInfo is taken when the component wakes.
    void SetGameInfo(Core::GameInfo* gameInfo) { _gameInfo = gameInfo; }

    // nullptr until the game state is loaded.
    const IProfitCalculator* MoneyProfitCalculator() const { return _moneyProfitCalculator.get(); }

    // Money: + reward. Gems and ad coupons: + reward truncated to a whole number (beyond the int
    // range: the nearest int). Ad removal: DisabledAds.Purchase(), the reward is ignored. Null:
    // nothing. Throws InvalidOperationError before the game state is loaded.
    void Accrue(RewardType type, double reward);
    // Re-reads the calculator's sources from the current store.
    void Rebuild();

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    void GameInfoOnLoaded();
    void Build();
    void Release();

    Engine::WeakRef<Core::GameInfo> _gameInfo;
    std::unique_ptr<Monetisation::MoneyProfitCalculator> _moneyProfitCalculator;
    bool _isWaitingForLoad = false;
};

} // namespace Game::Monetisation
