/*
 * Sells the seconds left on a timer for an integer currency. Ticks from the timer set the pending
 * reduction and its price, Purchase spends that price and hands the reduction to the timer, and a
 * stopped timer zeroes both. Init and SetTimer may come in either order; until both have run,
 * Purchase does nothing.
 */
#include "ui/buttons/ReduceTimeButton.h"

#include <cmath>
#include <string>

#include "common/values/DoubleToInt.h"
#include "engine/core/Log.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Text.h"
#include "time/timer/ITimer.h"

namespace Zelt::UI::Buttons {

void ReduceTimeButton::Describe(Engine::Fields<ReduceTimeButton>& f) {
    f.Include<PurchaseButton>();
    f.Field("_price", &ReduceTimeButton::_price);
    f.Field("_reducePerOneCurrency", &ReduceTimeButton::_reducePerOneCurrency);
}

ReduceTimeButton& ReduceTimeButton::Init(Common::Currency::ICurrency<int>& currency) {
    _currency = &currency;
    return *this;
}

ReduceTimeButton& ReduceTimeButton::SetTimer(Time::Timer::ITimer& timer) {
    // Follow returns early while a timer is still followed, so the old subscriptions must go
    // first.
    Unfollow();
    _timer = &timer;
    if (IsActiveAndEnabled()) {
        Follow();
        ClearIfStopped();
    }
    return *this;
}

// The negated comparison below also catches NaN, for which every comparison is false.
void ReduceTimeButton::Awake() {
    PurchaseButton::Awake();
    // Without a positive rate every price would be infinite, and an infinite price spent as an
    // int would pay the player instead.
    if (!(_reducePerOneCurrency > 0.0) || !std::isfinite(_reducePerOneCurrency)) {
        Engine::Log::Warning("[ReduceTimeButton] " + Engine::FieldCodec::PathOf(GetNode()) +
                             ": _reducePerOneCurrency must be a positive number of seconds, not " +
                             std::to_string(_reducePerOneCurrency) + "; " +
                             std::to_string(DefaultReducePerOneCurrency) + " is used.");
        _reducePerOneCurrency = DefaultReducePerOneCurrency;
    }
}

void ReduceTimeButton::OnEnable() {
    Follow();
    ClearIfStopped();
}

void ReduceTimeButton::OnDisable() { Unfollow(); }

void ReduceTimeButton::Purchase() {
    if (_currency == nullptr || _timer == nullptr) {
        return;
    }
    // Redraw converts the price the same way, so the number shown is the number charged. A refused
    // spend leaves the timer alone and raises nothing.
    if (_currency->TrySpend(Common::Values::DoubleToInt(_priceValue))) {
        _timer->Reduce(_reduce);
        _purchased.Raise();
    }
}

void ReduceTimeButton::Follow() {
    if (_timer == nullptr || _followed != nullptr) {
        return;
    }
    _timer->Started().Add<&ReduceTimeButton::TimerOnStarted>(this);
    _timer->Tick().Add<&ReduceTimeButton::TimerOnTick>(this);
    _timer->Stopped().Add<&ReduceTimeButton::TimerOnStopped>(this);
    // Marks the handlers as added, so that a second Follow does not add them twice, and tells
    // Unfollow which timer to remove them from.
    _followed = _timer;
}

void ReduceTimeButton::Unfollow() {
    if (_followed == nullptr) {
        return;
    }
    _followed->Started().Remove<&ReduceTimeButton::TimerOnStarted>(this);
    _followed->Tick().Remove<&ReduceTimeButton::TimerOnTick>(this);
    _followed->Stopped().Remove<&ReduceTimeButton::TimerOnStopped>(this);
    _followed = nullptr;
}

void ReduceTimeButton::ClearIfStopped() {
    if (_timer != nullptr && !_timer->IsActive()) {
        Clear();
    }
}

void ReduceTimeButton::Clear() {
    _reduce = 0.0;
    _priceValue = 0.0;
    Redraw();
}

void ReduceTimeButton::Redraw() {
    if (Engine::Text* text = _price.Get()) {
        text->SetText(std::to_string(Common::Values::DoubleToInt(_priceValue)));
    }
}

void ReduceTimeButton::TimerOnStarted() { ClearIfStopped(); }

// At 60 seconds per unit, 150 seconds left give trunc(2.5) = 2 units, and 45 give 0, raised to 1.
// The reduction is the full time left, not just the part the truncated price covers.
void ReduceTimeButton::TimerOnTick(double leftSeconds) {
    _reduce = leftSeconds;
    const double units = std::trunc(leftSeconds / _reducePerOneCurrency);
    // A running timer is never free to finish.
    _priceValue = units == 0.0 ? 1.0 : units;
    Redraw();
}

void ReduceTimeButton::TimerOnStopped() { Clear(); }

} // namespace Zelt::UI::Buttons
