/*
 * Pays rewards of several kinds into the loaded game state and lends a profit calculator to the
 * money bonus. Waking either builds the calculator at once or waits for the load event. The bonus
 * gets only a raw pointer, so Release takes it back before the calculator is destroyed.
 */
#include "state/RewardAccrual.h"

#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "monetisation/Purchases.h"
#include "state/GameInfo.h"

namespace Game::Monetisation {

namespace {

// Truncates towards zero; amounts beyond the int range give its nearest end, NaN gives 0.
int ToWholeAmount(double reward) {
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(reward)) {
        return 0;
    }
    const double truncated = std::trunc(reward);
    // Casting a double outside the int range is undefined, so the ends are handled first,
    // infinities included. With a 32-bit int, 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647.
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(truncated);
}

} // namespace

RewardAccrual::RewardAccrual() = default;

RewardAccrual::~RewardAccrual() { Release(); }

void RewardAccrual::OnAwake() {
    // A GameInfo set beforehand wins over the singleton. If neither exists, nothing is built and
    // no load is awaited.
    if (!_gameInfo) {
        _gameInfo = Core::GameInfo::Instance();
    }
    Core::GameInfo* gameInfo = _gameInfo.Get();
    if (gameInfo == nullptr) {
        return;
    }
    if (gameInfo->IsLoaded()) {
        Build();
    } else {
        gameInfo->Loaded().Add<&RewardAccrual::GameInfoOnLoaded>(this);
        // Tells Release that a handler is still attached and must be removed.
        _isWaitingForLoad = true;
    }
}

void RewardAccrual::GameInfoOnLoaded() {
    _gameInfo->Loaded().Remove<&RewardAccrual::GameInfoOnLoaded>(this);
    _isWaitingForLoad = false;
    Build();
}

// The calculator type is written with its namespace because this class has a method of the same
// name, which would be found first.
void RewardAccrual::Build() {
    // The provider reads the store that is current at each Rebuild.
    _moneyProfitCalculator = std::make_unique<Monetisation::MoneyProfitCalculator>([this] {
        Core::BusinessState& business = _gameInfo->World().Business();
        return Monetisation::MoneyProfitCalculator::Sources{&business.Products().AveragePrice(),
                                                            &business.VisitorFlow()};
    });
    // Ownership stays with this object.
    _gameInfo->Purchases().AdsBonuses().MoneyBonus().SetProfitCalculator(_moneyProfitCalculator.get());
}

void RewardAccrual::Accrue(RewardType type, double reward) {
    // The check comes before the switch, so even a Null reward throws while the state is not
    // loaded.
    Core::GameInfo* gameInfo = _gameInfo.Get();
    if (gameInfo == nullptr || !gameInfo->IsLoaded()) {
        throw Engine::InvalidOperationError("Rewards are paid out only once the game state is loaded");
    }
    switch (type) {
    case RewardType::Null:
        break;
    case RewardType::SoftCurrency:
        // Money takes the fraction as it is, while gems and coupons drop it: a reward of 4.7 adds
        // 4.7 money but 4 gems, and 0.6 adds 0 gems.
        gameInfo->World().Currency().Money().Add(reward);
        break;
    case RewardType::HardCurrency:
        gameInfo->World().Currency().Gems().Add(ToWholeAmount(reward));
        break;
    case RewardType::DisablingAds:
        gameInfo->Purchases().DisabledAds().Purchase();
        break;
    case RewardType::AdsCoupons:
        gameInfo->Purchases().DisabledAds().AdsCoupons().Add(ToWholeAmount(reward));
        break;
    }
}

void RewardAccrual::Rebuild() {
    // Before the state is loaded there is no calculator, and the call does nothing.
    if (_moneyProfitCalculator) {
        _moneyProfitCalculator->Rebuild();
    }
}

void RewardAccrual::OnDestroy() { Release(); }

// Runs from both OnDestroy and the destructor, so it must bear being called twice: the flag and
// the pointer are cleared at the end, and a second call finds nothing left to undo.
void RewardAccrual::Release() {
    if (Core::GameInfo* gameInfo = _gameInfo.Get()) {
        if (_isWaitingForLoad) {
            gameInfo->Loaded().Remove<&RewardAccrual::GameInfoOnLoaded>(this);
        }
        // The purchases are read only once loaded. The bonus is cleared only if it still holds
        // this calculator, so one set by someone else stays in place.
        if (gameInfo->IsLoaded() &&
            gameInfo->Purchases().AdsBonuses().MoneyBonus().ProfitCalculator() == _moneyProfitCalculator.get()) {
            gameInfo->Purchases().AdsBonuses().MoneyBonus().SetProfitCalculator(nullptr);
        }
    }
    _isWaitingForLoad = false;
    _moneyProfitCalculator.reset();
}

} // namespace Game::Monetisation
