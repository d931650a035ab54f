/*
 * Times the offer by one stored moment that IsReady compares with the clock, so nothing has to
 * tick. Taking or declining the offer moves that moment; pricing the reward leaves it alone.
 */
#include "monetisation/MoneyBonus.h"

#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "monetisation/IProfitCalculator.h"

namespace Game::Monetisation {

namespace {

Engine::DateTime Now() { return Engine::Clock::Current().Now(); }

} // namespace

MoneyBonus::MoneyBonus() : _nextSentenceTime(Now().AddSeconds(CanceledPauseSeconds)) {}

bool MoneyBonus::IsReady() const { return Now() >= _nextSentenceTime; }

double MoneyBonus::GetReward() const {
    if (_profitCalculator == nullptr) {
        throw Engine::InvalidOperationError("The money bonus has no profit calculator");
    }
    // Each call draws anew, so a caller that shows the amount and then pays it must keep the first
    // result.
    const float minutes = Engine::Random::Shared().Range(MultiplierMinutes.x, MultiplierMinutes.y);
    return _profitCalculator->Calculate(static_cast<double>(minutes));
}

void MoneyBonus::OnWatched() { Pause(WatchedPauseSeconds); }

void MoneyBonus::OnCanceled() {
    if (!IsReady()) {
        return;
    }
    Pause(CanceledPauseSeconds);
}

void MoneyBonus::Pause(double seconds) {
    // Set before the event, so listeners of Watched already see the offer as not ready.
    _nextSentenceTime = Now().AddSeconds(seconds);
    _watched.Raise();
}

} // namespace Game::Monetisation
