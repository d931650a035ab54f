/*
 * Turns changes of two int currencies into save requests. Start finds the GameInfo and subscribes
 * to the currencies at once if the game is loaded, otherwise from the Loaded handler; the Changed
 * handler moves the subscriptions to the current tree. Both value handlers end in RequestSave,
 * which only marks a save as wanted in SavingGame. The two flags record which GameInfo events
 * still have to be removed.
 */
#include "state/saving/SavingAfterChangeCurrency.h"

#include "common/currency/ICurrency.h"
#include "engine/serialization/Fields.h"
#include "monetisation/Purchases.h"
#include "state/GameInfo.h"
#include "state/saving/SavingGame.h"

namespace Game::Core {

void SavingAfterChangeCurrency::Describe(Engine::Fields<SavingAfterChangeCurrency>& f) {
    f.Field("_gameInfo", &SavingAfterChangeCurrency::_gameInfo);
    f.Field("_savingGame", &SavingAfterChangeCurrency::_savingGame);
}

SavingAfterChangeCurrency::SavingAfterChangeCurrency() = default;

SavingAfterChangeCurrency::~SavingAfterChangeCurrency() { Unsubscribe(); }

void SavingAfterChangeCurrency::Start() {
    if (!_gameInfo) {
        _gameInfo = GameInfo::Instance();
    }
    GameInfo* gameInfo = _gameInfo.Get();
    // With no GameInfo nothing is subscribed, and nothing here tries again later.
    if (gameInfo == nullptr) {
        return;
    }
    gameInfo->Changed().Add<&SavingAfterChangeCurrency::GameInfoOnChanged>(this);
    _isFollowingGameInfo = true;
    if (gameInfo->IsLoaded()) {
        SubscribeCurrencies();
    } else {
        gameInfo->Loaded().Add<&SavingAfterChangeCurrency::GameInfoOnLoaded>(this);
        _isWaitingForLoad = true;
    }
}

void SavingAfterChangeCurrency::OnDestroy() { Unsubscribe(); }

void SavingAfterChangeCurrency::GameInfoOnLoaded() {
    // Removed on the first call, so that a later Loaded does not add the currency handlers a
    // second time.
    _gameInfo->Loaded().Remove<&SavingAfterChangeCurrency::GameInfoOnLoaded>(this);
    _isWaitingForLoad = false;
    SubscribeCurrencies();
}

void SavingAfterChangeCurrency::GameInfoOnChanged() {
    // Comes before the new subscription so that the handlers are not added twice when the same
    // currencies are still in place.
    UnsubscribeCurrencies();
    if (_gameInfo && _gameInfo->IsLoaded()) {
        SubscribeCurrencies();
    }
}

void SavingAfterChangeCurrency::SubscribeCurrencies() {
    // Needs a live, loaded GameInfo: the reference is dereferenced unchecked.
    GameInfo& gameInfo = *_gameInfo;
    _gems = &gameInfo.World().Currency().Gems();
    _adsCoupons = &gameInfo.Purchases().DisabledAds().AdsCoupons();
    _gems->ValueChanged().Add<&SavingAfterChangeCurrency::GemsOnValueChanged>(this);
    _adsCoupons->ValueChanged().Add<&SavingAfterChangeCurrency::AdsCouponsOnValueChanged>(this);
}

void SavingAfterChangeCurrency::UnsubscribeCurrencies() {
    // Without a live GameInfo its tree, and with it these events, is gone.
    if (_gameInfo) {
        if (_gems != nullptr) {
            _gems->ValueChanged().Remove<&SavingAfterChangeCurrency::GemsOnValueChanged>(this);
        }
        if (_adsCoupons != nullptr) {
            _adsCoupons->ValueChanged().Remove<&SavingAfterChangeCurrency::AdsCouponsOnValueChanged>(this);
        }
    }
    _gems = nullptr;
    _adsCoupons = nullptr;
}

// Runs from both OnDestroy and the destructor. The pointers and flags are reset, so the second run
// finds nothing left to remove.
void SavingAfterChangeCurrency::Unsubscribe() {
    UnsubscribeCurrencies();
    if (GameInfo* gameInfo = _gameInfo.Get()) {
        if (_isFollowingGameInfo) {
            gameInfo->Changed().Remove<&SavingAfterChangeCurrency::GameInfoOnChanged>(this);
        }
        if (_isWaitingForLoad) {
            gameInfo->Loaded().Remove<&SavingAfterChangeCurrency::GameInfoOnLoaded>(this);
        }
    }
    _isFollowingGameInfo = false;
    _isWaitingForLoad = false;
}

void SavingAfterChangeCurrency::GemsOnValueChanged(int) { RequestSave(); }

void SavingAfterChangeCurrency::AdsCouponsOnValueChanged(int) { RequestSave(); }

void SavingAfterChangeCurrency::RequestSave() {
    // Looked up on demand because SavingGame sets its Instance in its own Start, which may come
    // after this component's Start.
    if (!_savingGame) {
        _savingGame = SavingGame::Instance();
    }
    if (SavingGame* savingGame = _savingGame.Get()) {
        // The plain flag leaves a pending cloud request standing. Gems and coupons changed in the
        // same frame share one pending save.
        savingGame->Save(false);
    }
}

} // namespace Game::Core
