#pragma once

#include "common/currency/ICurrency.h"
#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/buttons/IPurchase.h"
#include "ui/switches/State.h"

namespace Zelt::UI::Buttons {

// Buys something for a price in money. IsOn says whether the money covers the price and is
// checked again at every change of the money while enabled; a click pays and raises Purchased.
// The price text is the short form with two decimals ("1.50K"). The currency must outlive the
// button, or be replaced through SetCurrency before it goes.
class DoubleBuyButton : public Switches::State, public IPurchase {
public:
    Engine::EventSource<>& Purchased() override { return _purchased; }
    virtual DoubleBuyButton& SetCurrency(Common::Currency::ICurrency<double>& currency);
    // Stores and shows the price, then checks.
    DoubleBuyButton& SetPrice(double price);
    double Price() const { return _price; }

    // Designer-set fields: _isOn, _priceText, _button.
    static void Describe(Engine::Fields<DoubleBuyButton>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // IsOn = the price can be paid (and whatever subclasses add to that).
    virtual void SetPurchasePossible();
    bool CanSpend() const;

private:
    void BuyProduct();
    void ButtonOnClicked();
    void CurrencyOnValueChanged(double value);

    Engine::WeakRef<Engine::Text> _priceText;
    Engine::WeakRef<Engine::Button> _button;
    Engine::WeakRef<Engine::Button> _subscribed;
    Common::Currency::ICurrency<double>* _currency = nullptr;
    Common::Currency::ICurrency<double>* _followed = nullptr;
    double _price = 0.0;
    Engine::Event<> _purchased;
};

} // namespace Zelt::UI::Buttons
