#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace Game::Monetisation {

class IProfitCalculator;

// The money-bonus offer: now and then the player may watch a rewarded ad for a few minutes' worth
// of store income. The offer is timed on the local clock and is not saved, so every start of the
// game waits the first 45 seconds again.
//
// The reward is priced by a profit calculator that exists only once the game state is loaded, so
// it is handed in later with SetProfitCalculator. It is not owned and must outlive its use here.
class MoneyBonus {
public:
    // The pause after the bonus was taken.
    static constexpr double WatchedPauseSeconds = 60.0;
    // The pause after the offer was declined, and the wait before the first offer.
    static constexpr double CanceledPauseSeconds = 45.0;

    MoneyBonus();
    MoneyBonus(const MoneyBonus&) = delete;
    MoneyBonus& operator=(const MoneyBonus&) = delete;

    // The range of minutes of income one bonus pays, both ends included.
    Engine::Vector2 MultiplierMinutes{3.0f, 4.0f};

    // Raised whenever the pause is restarted, by a taken or a declined offer.
    Engine::EventSource<>& Watched() { return _watched; }

    bool IsReady() const;
    // Draws the minutes from MultiplierMinutes and prices them with the calculator. Without one it
    // throws an InvalidOperationError.
    double GetReward() const;
    // The bonus was taken: the next offer comes 60 seconds from now.
    void OnWatched();
    // The offer was declined. Only an offer that stands is paused (45 seconds from now); after a
    // taken bonus the pause already runs, and this does nothing.
    void OnCanceled();

    IProfitCalculator* ProfitCalculator() const { return _profitCalculator; }
    // nullptr takes the calculator away again.
    void SetProfitCalculator(IProfitCalculator* profitCalculator) { _profitCalculator = profitCalculator; }

private:
    void Pause(double seconds);

    Engine::DateTime _nextSentenceTime;
    IProfitCalculator* _profitCalculator = nullptr;
    Engine::Event<> _watched;
};

} // namespace Game::Monetisation
