#pragma once

#include "engine/core/Event.h"
#include "engine/serialization/Forward.h"
#include "ui/buttons/PurchaseButton.h"

namespace Zelt::UI::Buttons {

// A purchase that costs nothing: a click raises Purchased at once.
class FreePurchaseButton : public PurchaseButton {
public:
    Engine::EventSource<>& Purchased() override { return _purchased; }
    void Purchase() override;

    // Designer-set fields: _button.
    static void Describe(Engine::Fields<FreePurchaseButton>& f);

private:
    Engine::Event<> _purchased;
};

} // namespace Zelt::UI::Buttons
