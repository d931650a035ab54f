#pragma once

#include "common/currency/ICurrency.h"
#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/buttons/PurchaseButton.h"

namespace Zelt::Time::Timer {
class ITimer;
}

namespace Zelt::UI::Buttons {

// Buys off the rest of a running timer: each currency unit buys _reducePerOneCurrency seconds,
// so the price is the seconds left over that, truncated, and at least 1 while the timer runs.
// While enabled it follows the timer; the timer and the currency must outlive it (or be
// replaced through SetTimer and Init before they go).
class ReduceTimeButton : public PurchaseButton {
public:
    // Seconds per currency unit, also where a designer value that is not positive is replaced.
    static constexpr double DefaultReducePerOneCurrency = 60.0;

    Engine::EventSource<>& Purchased() override { return _purchased; }
    // Pays the price and takes the seconds left at the last tick off the timer.
    void Purchase() override;

    ReduceTimeButton& Init(Common::Currency::ICurrency<int>& currency);
    ReduceTimeButton& SetTimer(Time::Timer::ITimer& timer);

    // The seconds a purchase takes off, and what it costs: both 0 while the timer is stopped.
    double Reduce() const { return _reduce; }
    double Price() const { return _priceValue; }

    // Designer-set fields: _button, _price, _reducePerOneCurrency.
    static void Describe(Engine::Fields<ReduceTimeButton>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void Unfollow();
    void ClearIfStopped();
    void Clear();
    void Redraw();
    void TimerOnStarted();
    void TimerOnTick(double leftSeconds);
    void TimerOnStopped();

    Engine::WeakRef<Engine::Text> _price;
    double _reducePerOneCurrency = DefaultReducePerOneCurrency;
    double _reduce = 0.0;
    double _priceValue = 0.0;
    Time::Timer::ITimer* _timer = nullptr;
    Time::Timer::ITimer* _followed = nullptr;
    Common::Currency::ICurrency<int>* _currency = nullptr;
    Engine::Event<> _purchased;
};

} // namespace Zelt::UI::Buttons
