/*
 * Hands the temporary bonus its part of the saved record on construction and collects that part
 * again for saving.
 */
#include "monetisation/AdsBonuses.h"

namespace Game::Monetisation {

AdsBonuses::AdsBonuses(const Core::AdsBonusesStateData& data) : _temporaryMoneyBonus(data.TemporaryMoneyBonus) {}

Core::AdsBonusesStateData AdsBonuses::GetStateData() const {
    Core::AdsBonusesStateData data;
    data.TemporaryMoneyBonus = _temporaryMoneyBonus.GetStateData();
    return data;
}

} // namespace Game::Monetisation
