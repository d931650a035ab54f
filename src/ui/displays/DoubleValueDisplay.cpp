/*
 * Renders an observable double into a localized text and redraws it from the value's change event
 * while enabled. Init and the enable callbacks all go through Follow and Unfollow, with _followed
 * recording which value carries the subscription. The number of decimals is clamped at each
 * render, so a bad designer value never reaches the formatter.
 */
#include "ui/displays/DoubleValueDisplay.h"

#include <algorithm>
#include <string>

#include "common/scientific_notation/ScientificNotationExtension.h"
#include "engine/core/Log.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/serialization/Fields.h"
#include "localization/Localized.h"

namespace Zelt::UI::Displays {

void DoubleValueDisplay::Describe(Engine::Fields<DoubleValueDisplay>& f) {
    f.Field("_valueText", &DoubleValueDisplay::_valueText);
    f.Field("_roundToUp", &DoubleValueDisplay::_roundToUp);
}

void DoubleValueDisplay::Init(Common::Values::IValue<double>& value) {
    // A second Init while shown moves the subscription instead of adding one.
    Unfollow();
    _valueObserver = &value;
    if (IsActiveAndEnabled()) {
        // On a disabled display the value is just remembered, and the next OnEnable picks it up.
        Follow();
    }
}

void DoubleValueDisplay::Awake() {
    // Warns without correcting the field: _roundToUp keeps its designer value and Render clamps it
    // again. For example, 20 is reported and 15 is used, while -3 is reported and 0 is used.
    if (_roundToUp < MinDigits || _roundToUp > MaxDigits) {
        const int used = std::clamp(_roundToUp, MinDigits, MaxDigits);
        Engine::Log::Warning("[DoubleValueDisplay] " + Engine::FieldCodec::PathOf(GetNode()) + ": _roundToUp is " +
                             std::to_string(_roundToUp) + ", outside " + std::to_string(MinDigits) + ".." +
                             std::to_string(MaxDigits) + "; " + std::to_string(used) + " is used.");
    }
}

void DoubleValueDisplay::OnEnable() { Follow(); }

void DoubleValueDisplay::OnDisable() { Unfollow(); }

void DoubleValueDisplay::Follow() {
    // Leaves early when Init has not run yet or when the handler is already attached, so repeated
    // calls keep a single subscription.
    if (_valueObserver == nullptr || _followed != nullptr) {
        return;
    }
    // Draws the current value first, since the event reports later changes and not the state at
    // the time of subscribing.
    Render(_valueObserver->Value());
    _valueObserver->ValueChanged().Add<&DoubleValueDisplay::ValueObserverOnValueChanged>(this);
    _followed = _valueObserver;
}

void DoubleValueDisplay::Unfollow() {
    if (_followed != nullptr) {
        _followed->ValueChanged().Remove<&DoubleValueDisplay::ValueObserverOnValueChanged>(this);
        _followed = nullptr;
    }
}

void DoubleValueDisplay::Render(double value) {
    if (Localization::Localized* text = _valueText.Get()) {
        text->SetValue(ScientificNotation::ScientificNotationExtension::ToScnString(
            value, std::clamp(_roundToUp, MinDigits, MaxDigits)));
    }
}

void DoubleValueDisplay::ValueObserverOnValueChanged(double value) { Render(value); }

} // namespace Zelt::UI::Displays
