/*
 * Gathers money changes into spaced save requests. The value handler only sets _isChanged; Update
 * looks at it each frame and passes one request to SavingGame when the interval has run out. The
 * subscription is made in Start, or in the Loaded handler when the game is not loaded yet.
 */
#include "state/saving/SavingAfterChangeMoney.h"

#include "common/currency/ICurrency.h"
#include "engine/scene/Time.h"
#include "engine/serialization/Fields.h"
#include "state/GameInfo.h"
#include "state/saving/SavingGame.h"

namespace Game::Core {

void SavingAfterChangeMoney::Describe(Engine::Fields<SavingAfterChangeMoney>& f) {
    f.Field("_gameInfo", &SavingAfterChangeMoney::_gameInfo);
    f.Field("_savingGame", &SavingAfterChangeMoney::_savingGame);
    f.Field("_savingInterval", &SavingAfterChangeMoney::_savingInterval);
}

SavingAfterChangeMoney::SavingAfterChangeMoney() = default;

SavingAfterChangeMoney::~SavingAfterChangeMoney() { Unsubscribe(); }

void SavingAfterChangeMoney::Start() {
    if (!_gameInfo) {
        _gameInfo = GameInfo::Instance();
    }
    GameInfo* gameInfo = _gameInfo.Get();
    if (gameInfo == nullptr) {
        return;
    }
    if (gameInfo->IsLoaded()) {
        Subscribe();
    } else {
        gameInfo->Loaded().Add<&SavingAfterChangeMoney::GameInfoOnLoaded>(this);
        _isWaitingForLoad = true;
    }
}

void SavingAfterChangeMoney::OnDestroy() { Unsubscribe(); }

void SavingAfterChangeMoney::GameInfoOnLoaded() {
    _gameInfo->Loaded().Remove<&SavingAfterChangeMoney::GameInfoOnLoaded>(this);
    _isWaitingForLoad = false;
    Subscribe();
}

void SavingAfterChangeMoney::Subscribe() {
    // Needs a live, loaded GameInfo, which both callers have at this point.
    _money = &_gameInfo->World().Currency().Money();
    _money->ValueChanged().Add<&SavingAfterChangeMoney::MoneyOnValueChanged>(this);
}

// May run twice, from OnDestroy and then the destructor; the reset fields make the second run do
// nothing.
void SavingAfterChangeMoney::Unsubscribe() {
    // Without a live GameInfo its tree, and with it these events, is gone.
    if (GameInfo* gameInfo = _gameInfo.Get()) {
        if (_money != nullptr) {
            _money->ValueChanged().Remove<&SavingAfterChangeMoney::MoneyOnValueChanged>(this);
        }
        if (_isWaitingForLoad) {
            gameInfo->Loaded().Remove<&SavingAfterChangeMoney::GameInfoOnLoaded>(this);
        }
    }
    _money = nullptr;
    _isWaitingForLoad = false;
}

void SavingAfterChangeMoney::MoneyOnValueChanged(double) { _isChanged = true; }

void SavingAfterChangeMoney::Update() {
    if (!_isChanged) {
        return;
    }
    const double now = Engine::Time::RealtimeSinceStartup();
    // _nextSavingTime starts at 0, so the first change is saved without a wait. With an interval
    // of 0.25, a save at 10.0 s makes a change at 10.1 s wait for the first Update at or after
    // 10.25 s.
    if (now < _nextSavingTime) {
        return;
    }
    if (!_savingGame) {
        _savingGame = SavingGame::Instance();
    }
    // Without a SavingGame both the flag and the time stay as they are, so the next Update tries
    // again.
    if (SavingGame* savingGame = _savingGame.Get()) {
        _nextSavingTime = now + _savingInterval;
        savingGame->Save(false);
        _isChanged = false;
    }
}

} // namespace Game::Core
