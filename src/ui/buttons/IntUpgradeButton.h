#pragma once

#include "common/currency/ICurrency.h"
#include "common/increments/IIncrement.h"
#include "common/upgrade/IUpgradable.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/buttons/IPurchase.h"
#include "ui/switches/ButtonState.h"

namespace Engine {
class Button;
}
namespace Zelt::Localization {
class Localized;
}

namespace Zelt::UI::Buttons {

// Raises an upgradable level by one for the next level's whole-number price in an int currency,
// and raises Purchased. IsOn says whether the level is below its maximum and the currency covers
// the price. The text is the price, or with _isRenderCurrentCurrency what the player has against
// it: "3/10". While enabled it follows the currency, the price curve and the level; all three
// must outlive it (or be replaced before they go).
class IntUpgradeButton : public Switches::ButtonState, public IPurchase {
public:
    Engine::EventSource<>& Purchased() override { return _purchased; }

    IntUpgradeButton& SetCurrency(Common::Currency::ICurrency<int>& currency);
    IntUpgradeButton& SetUpgradable(Common::Upgrade::IUpgradable& upgradable);
    IntUpgradeButton& SetIncrement(Common::Increments::IIncrement<int>& increment);

    // What the next level costs, as of the last change of the curve.
    int Price() const { return _price; }

    // Designer-set fields: _isOn, _button, _isRenderCurrentCurrency, _priceDisplay.
    static void Describe(Engine::Fields<IntUpgradeButton>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Rebind();
    void Follow();
    void Unfollow();
    void Upgrade();
    void NewPrice();
    void Check();
    void Redraw();
    void ButtonOnClicked();
    void CurrencyOnValueChanged(int value);
    void IncrementOnValueChanged(int value);
    void UpgradableOnValueChanged(int level);

    bool _isRenderCurrentCurrency = false;
    Engine::WeakRef<Localization::Localized> _priceDisplay;
    int _price = 0;
    Common::Currency::ICurrency<int>* _currency = nullptr;
    Common::Upgrade::IUpgradable* _upgradable = nullptr;
    Common::Increments::IIncrement<int>* _increment = nullptr;
    bool _isFollowing = false;
    Common::Currency::ICurrency<int>* _followedCurrency = nullptr;
    Common::Upgrade::IUpgradable* _followedUpgradable = nullptr;
    Common::Increments::IIncrement<int>* _followedIncrement = nullptr;
    Engine::WeakRef<Engine::Button> _subscribed;
    Engine::Event<> _purchased;
};

} // namespace Zelt::UI::Buttons
