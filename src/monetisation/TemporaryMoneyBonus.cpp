/*
 * Drives a booster from a timer: the timer's events switch the booster, and activation touches the
 * timer alone. Saving needs only the timer's data, because the constructor derives the booster's
 * state from it.
 */
#include "monetisation/TemporaryMoneyBonus.h"

namespace Game::Monetisation {

TemporaryMoneyBonus::TemporaryMoneyBonus(const Core::TemporaryMoneyBonusStateData& data)
    : _moneyBonus(BonusValue, false) {
    // The restore raises Started before anyone listens, hence the explicit look at IsActive below.
    _timer.Add(data.TimerData);
    _timer.Started().Add<&TemporaryMoneyBonus::TimerOnStarted>(this);
    _timer.Stopped().Add<&TemporaryMoneyBonus::TimerOnStopped>(this);
    if (_timer.IsActive()) {
        _moneyBonus.SetActive(true);
    }
}

TemporaryMoneyBonus::~TemporaryMoneyBonus() {
    // The booster is declared after the timer and so destroyed before it; with the handlers gone
    // first, no timer event can reach it.
    _timer.Started().Remove<&TemporaryMoneyBonus::TimerOnStarted>(this);
    _timer.Stopped().Remove<&TemporaryMoneyBonus::TimerOnStopped>(this);
}

void TemporaryMoneyBonus::Activate() { Activate(BonusTime); }

// The booster is left to TimerOnStarted, so time added directly through Timer() works the same
// way.
void TemporaryMoneyBonus::Activate(double seconds) { _timer.Add(seconds); }

Core::TemporaryMoneyBonusStateData TemporaryMoneyBonus::GetStateData() const {
    Core::TemporaryMoneyBonusStateData data;
    data.TimerData = _timer.GetData();
    return data;
}

void TemporaryMoneyBonus::TimerOnStarted() { _moneyBonus.SetActive(true); }

void TemporaryMoneyBonus::TimerOnStopped() { _moneyBonus.SetActive(false); }

} // namespace Game::Monetisation
