#pragma once

#include "monetisation/MoneyBonus.h"
#include "monetisation/PurchasesStateData.h"
#include "monetisation/TemporaryMoneyBonus.h"

namespace Game::Monetisation {

// The bonuses the player earns by watching rewarded ads. Only the temporary bonus is saved; the
// money-bonus offer starts afresh with every run.
class AdsBonuses {
public:
    explicit AdsBonuses(const Core::AdsBonusesStateData& data);
    AdsBonuses(const AdsBonuses&) = delete;
    AdsBonuses& operator=(const AdsBonuses&) = delete;

    Monetisation::MoneyBonus& MoneyBonus() { return _moneyBonus; }
    const Monetisation::MoneyBonus& MoneyBonus() const { return _moneyBonus; }
    Monetisation::TemporaryMoneyBonus& TemporaryMoneyBonus() { return _temporaryMoneyBonus; }
    const Monetisation::TemporaryMoneyBonus& TemporaryMoneyBonus() const { return _temporaryMoneyBonus; }

    Core::AdsBonusesStateData GetStateData() const;

private:
    Monetisation::MoneyBonus _moneyBonus;
    Monetisation::TemporaryMoneyBonus _temporaryMoneyBonus;
};

} // namespace Game::Monetisation
