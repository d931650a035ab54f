/*
 * Turns the click that PurchaseButton registers straight into a Purchased event, with no currency
 * involved.
 */
#include "ui/buttons/FreePurchaseButton.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::Buttons {

void FreePurchaseButton::Describe(Engine::Fields<FreePurchaseButton>& f) { f.Include<PurchaseButton>(); }

void FreePurchaseButton::Purchase() { _purchased.Raise(); }

} // namespace Zelt::UI::Buttons
