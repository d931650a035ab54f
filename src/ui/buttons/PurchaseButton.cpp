/*
 * Forwards a button's click to the virtual Purchase, registering in Awake and letting go in
 * OnDestroy.
 */
#include "ui/buttons/PurchaseButton.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"

namespace Zelt::UI::Buttons {

void PurchaseButton::Describe(Engine::Fields<PurchaseButton>& f) { f.Field("_button", &PurchaseButton::_button); }

void PurchaseButton::Awake() {
    if (Engine::Button* button = _button.Get()) {
        button->Clicked().Add<&PurchaseButton::ButtonOnClicked>(this);
        // Remembered apart from _button, so OnDestroy removes the handler from the button that got
        // it.
        _subscribed = button;
    }
}

void PurchaseButton::OnDestroy() {
    if (Engine::Button* button = _subscribed.Get()) {
        button->Clicked().Remove<&PurchaseButton::ButtonOnClicked>(this);
    }
    _subscribed = nullptr;
}

void PurchaseButton::ButtonOnClicked() { Purchase(); }

} // namespace Zelt::UI::Buttons
