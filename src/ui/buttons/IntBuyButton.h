#pragma once

#include <memory>

#include "common/currency/ICurrency.h"
#include "common/values/IValue.h"
#include "common/values/IntValue.h"
#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/buttons/IPurchase.h"
#include "ui/switches/Switch.h"

namespace Zelt::UI::Buttons {

// Buys something for a whole-number price in an int currency (gems). IsOn says whether the
// currency covers the price (always, with _isAlwaysActive, so that a click can report the
// shortfall). The price text is the price, followed with _isRenderTotalCurrency by the amount
// the player has in brackets: "5 (12)". While enabled it follows the currency and the price;
// both must outlive it (or be replaced before they go).
class IntBuyButton : public Switches::Switch, public IPurchase {
public:
    Engine::EventSource<>& Purchased() override { return _purchased; }

    IntBuyButton& SetCurrency(Common::Currency::ICurrency<int>& currency);
    // Follows an observable price; draws nothing until the next refresh.
    IntBuyButton& SetPrice(Common::Values::IValue<int>& price);
    // A fixed price, held by the button itself.
    IntBuyButton& SetPrice(int price);

    // Designer-set fields: _isOn, _button, _priceText, _isAlwaysActive, _isRenderTotalCurrency.
    static void Describe(Engine::Fields<IntBuyButton>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow();
    void Unfollow();
    void Refresh();
    void Redraw();
    void Buy();
    void ButtonOnClicked();
    void CurrencyOnValueChanged(int value);
    void PriceOnValueChanged(int value);

    Engine::WeakRef<Engine::Button> _button;
    Engine::WeakRef<Engine::Button> _subscribed;
    Engine::WeakRef<Engine::Text> _priceText;
    bool _isAlwaysActive = false;
    bool _isRenderTotalCurrency = false;
    Common::Currency::ICurrency<int>* _currency = nullptr;
    Common::Values::IValue<int>* _price = nullptr;
    std::unique_ptr<Common::Values::IntValue> _ownPrice;
    bool _isFollowing = false;
    Common::Currency::ICurrency<int>* _followedCurrency = nullptr;
    Common::Values::IValue<int>* _followedPrice = nullptr;
    Engine::Event<> _purchased;
};

} // namespace Zelt::UI::Buttons
