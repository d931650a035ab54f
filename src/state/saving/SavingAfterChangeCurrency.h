#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "state/GameInfo.h"
#include "state/saving/SaveLoad.h"
#include "state/saving/SavingGame.h"

namespace Zelt::Common::Currency {
template <typename T>
class ICurrency;
}

namespace Game::Core {

// Asks for a save on every change of the gems or the ad coupons: both are bought with real money
// or rewarded ads, so no change may be lost. Follows them once the game state is loaded, and
// follows the new ones when GameInfo::Changed says the tree was replaced.
class SavingAfterChangeCurrency : public Engine::Component {
public:
    SavingAfterChangeCurrency();
    ~SavingAfterChangeCurrency() override;
    SavingAfterChangeCurrency(const SavingAfterChangeCurrency&) = delete;
    SavingAfterChangeCurrency& operator=(const SavingAfterChangeCurrency&) = delete;

    // Designer-set fields for scene files: _gameInfo, _savingGame.
    static void Describe(Engine::Fields<SavingAfterChangeCurrency>& f);
    // Designer-set. Without them the scene's GameInfo and SavingGame::Instance() are taken.
    void SetGameInfo(GameInfo* gameInfo) { _gameInfo = gameInfo; }
    void SetSavingGame(SavingGame* savingGame) { _savingGame = savingGame; }

    void Start() override;
    void OnDestroy() override;

private:
    void GameInfoOnLoaded();
    void GameInfoOnChanged();
    void GemsOnValueChanged(int value);
    void AdsCouponsOnValueChanged(int value);

    void RequestSave();
    void SubscribeCurrencies();
    void UnsubscribeCurrencies();
    void Unsubscribe();

    Engine::WeakRef<GameInfo> _gameInfo;
    Engine::WeakRef<SavingGame> _savingGame;
    // The currencies followed now; they live in GameInfo's tree, so they are only touched while
    // _gameInfo is alive.
    Zelt::Common::Currency::ICurrency<int>* _gems = nullptr;
    Zelt::Common::Currency::ICurrency<int>* _adsCoupons = nullptr;
    bool _isFollowingGameInfo = false;
    bool _isWaitingForLoad = false;
};

} // namespace Game::Core
