#pragma once

#include "common/boosters/IBooster.h"
#include "common/boosters/common/Booster.h"
#include "monetisation/PurchasesStateData.h"
#include "time/timer/TimeTimer.h"

namespace Game::Monetisation {

// The ten-minute income bonus: while its wall-clock timer runs, the booster (×1.5) is active and
// checkouts multiply what visitors pay by it. The end time is saved as a date, so the bonus keeps
// running out while the game is closed. The bonus is built with the game state, before the game
// scene and its TimerTicker; the timer ticks from whichever ticker runs later (see TimeTimer).
class TemporaryMoneyBonus {
public:
    // The seconds one activation adds.
    static constexpr double BonusTime = 600.0;
    // What the booster multiplies checkout income by.
    static constexpr double BonusValue = 1.5;

    // A running period resumes (booster active); one that ended, or was not running, stays stopped.
    explicit TemporaryMoneyBonus(const Core::TemporaryMoneyBonusStateData& data);
    ~TemporaryMoneyBonus();
    TemporaryMoneyBonus(const TemporaryMoneyBonus&) = delete;
    TemporaryMoneyBonus& operator=(const TemporaryMoneyBonus&) = delete;

    Zelt::Time::Timer::TimeTimer& Timer() { return _timer; }
    const Zelt::Time::Timer::TimeTimer& Timer() const { return _timer; }
    // Active exactly while the timer runs.
    Zelt::Boosters::IBooster& MoneyBonus() { return _moneyBonus; }
    const Zelt::Boosters::IBooster& MoneyBonus() const { return _moneyBonus; }

    // Starts a 600-second period, or lengthens the running one by 600 seconds, so that watching
    // again while the bonus is on stacks the time.
    void Activate();
    void Activate(double seconds);

    Core::TemporaryMoneyBonusStateData GetStateData() const;

private:
    void TimerOnStarted();
    void TimerOnStopped();

    Zelt::Time::Timer::TimeTimer _timer;
    Zelt::Boosters::Common::Booster _moneyBonus;
};

} // namespace Game::Monetisation
