#pragma once

#include "common/currency/ICurrency.h"
#include "common/increments/IIncrement.h"
#include "common/upgrade/IUpgradable.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/switches/ButtonState.h"

namespace Engine {
class Button;
}
namespace Zelt::Localization {
class Localized;
}

namespace Zelt::UI::Buttons {

// Raises an upgradable level by one for the next level's price in money. IsOn says whether the
// level is below its maximum and the money covers the price. While enabled it follows the
// money, the price curve and the level; all three must outlive it (or be replaced before they go).
class UpgradeButton : public Switches::ButtonState {
public:
    UpgradeButton& SetCurrency(Common::Currency::ICurrency<double>& currency);
    UpgradeButton& SetUpgradable(Common::Upgrade::IUpgradable& upgradable);
    UpgradeButton& SetIncrement(Common::Increments::IIncrement<double>& increment);

    // What the next level costs, as of the last change of the curve.
    double Price() const { return _price; }

    // Designer-set fields: _isOn, _button, _priceDisplay.
    static void Describe(Engine::Fields<UpgradeButton>& f);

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
    void CurrencyOnValueChanged(double value);
    void IncrementOnValueChanged(double value);
    void UpgradableOnValueChanged(int level);

    Engine::WeakRef<Localization::Localized> _priceDisplay;
    double _price = 0.0;
    Common::Currency::ICurrency<double>* _currency = nullptr;
    Common::Upgrade::IUpgradable* _upgradable = nullptr;
    Common::Increments::IIncrement<double>* _increment = nullptr;
    bool _isFollowing = false;
    Common::Currency::ICurrency<double>* _followedCurrency = nullptr;
    Common::Upgrade::IUpgradable* _followedUpgradable = nullptr;
    Common::Increments::IIncrement<double>* _followedIncrement = nullptr;
    Engine::WeakRef<Engine::Button> _subscribed;
};

} // namespace Zelt::UI::Buttons
