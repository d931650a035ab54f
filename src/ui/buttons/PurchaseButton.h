#pragma once

#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/buttons/IPurchase.h"

namespace Zelt::UI::Buttons {

// A button whose click calls Purchase(); subclasses decide what paying means.
class PurchaseButton : public Engine::Component, public IPurchase {
public:
    Engine::EventSource<>& Purchased() override = 0;
    virtual void Purchase() = 0;

    // Designer-set fields: _button.
    static void Describe(Engine::Fields<PurchaseButton>& f);

    void Awake() override;
    void OnDestroy() override;

protected:
    PurchaseButton() = default;

private:
    void ButtonOnClicked();

    Engine::WeakRef<Engine::Button> _button;
    Engine::WeakRef<Engine::Button> _subscribed;
};

} // namespace Zelt::UI::Buttons
