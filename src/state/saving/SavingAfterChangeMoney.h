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

// Asks for a save after the money changed, at most once every _savingInterval seconds: money
// changes many times a second while the player collects a stack, and one save per frame would
// be wasted work. A change within the interval is not lost; it is saved when the interval ends.
//
// The interval is measured on Engine::Time::RealtimeSinceStartup(), real time since the start,
// so a changed time scale does not change how often the game writes.
class SavingAfterChangeMoney : public Engine::Component {
public:
    static constexpr double DefaultSavingInterval = 0.25;

    SavingAfterChangeMoney();
    ~SavingAfterChangeMoney() override;
    SavingAfterChangeMoney(const SavingAfterChangeMoney&) = delete;
    SavingAfterChangeMoney& operator=(const SavingAfterChangeMoney&) = delete;

    // Designer-set fields for scene files: _gameInfo, _savingGame, _savingInterval.
    static void Describe(Engine::Fields<SavingAfterChangeMoney>& f);
    // Designer-set. Without them the scene's GameInfo and SavingGame::Instance() are taken.
    void SetGameInfo(GameInfo* gameInfo) { _gameInfo = gameInfo; }
    void SetSavingGame(SavingGame* savingGame) { _savingGame = savingGame; }
    double SavingInterval() const { return _savingInterval; }
    void SetSavingInterval(double seconds) { _savingInterval = seconds; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GameInfoOnLoaded();
    void MoneyOnValueChanged(double value);
    void Subscribe();
    void Unsubscribe();

    Engine::WeakRef<GameInfo> _gameInfo;
    Engine::WeakRef<SavingGame> _savingGame;
    // Lives in GameInfo's tree: only touched while _gameInfo is alive.
    Zelt::Common::Currency::ICurrency<double>* _money = nullptr;
    bool _isWaitingForLoad = false;
    bool _isChanged = false;
    double _savingInterval = DefaultSavingInterval;
    double _nextSavingTime = 0.0;
};

} // namespace Game::Core
