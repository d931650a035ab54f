#pragma once

#include "common/currency/ICurrency.h"
#include "common/increments/IIncrement.h"
#include "common/upgrade/IUpgradable.h"
#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "ui/switches/ButtonState.h"

namespace Zelt::Localization {
class Localized;
}

namespace Zelt::UI::Buttons {

// What the upgrade buttons of every currency share: a click raises an upgradable level by one
// for the next level's price, and IsOn says whether the level is below its maximum and the
// currency covers the price. While enabled it follows the currency, the price curve and the
// level; all three must outlive it (or be replaced before they go). Subclasses draw the price.
template <typename T>
class UpgradeButtonBase : public Switches::ButtonState {
public:
    // What the next level costs, as of the last change of the curve.
    T Price() const { return _price; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void SetCurrencySource(Common::Currency::ICurrency<T>& currency);
    void SetUpgradableSource(Common::Upgrade::IUpgradable& upgradable);
    void SetIncrementSource(Common::Increments::IIncrement<T>& increment);

    const Common::Currency::ICurrency<T>* Currency() const { return _currency; }
    Localization::Localized* PriceDisplay() const { return _priceDisplay.Get(); }

    // Shows the price on the price display.
    virtual void Redraw() = 0;
    // After a level was bought.
    virtual void Upgraded() {}
    // After the currency changed and IsOn was checked again.
    virtual void CurrencyChanged() {}

    Engine::WeakRef<Localization::Localized> _priceDisplay;

private:
    void Rebind();
    void Follow();
    void Unfollow();
    void Upgrade();
    void NewPrice();
    void Check();
    void ButtonOnClicked();
    void CurrencyOnValueChanged(T value);
    void IncrementOnValueChanged(T value);
    void UpgradableOnValueChanged(int level);

    T _price = T();
    Common::Currency::ICurrency<T>* _currency = nullptr;
    Common::Upgrade::IUpgradable* _upgradable = nullptr;
    Common::Increments::IIncrement<T>* _increment = nullptr;
    bool _isFollowing = false;
    Common::Currency::ICurrency<T>* _followedCurrency = nullptr;
    Common::Upgrade::IUpgradable* _followedUpgradable = nullptr;
    Common::Increments::IIncrement<T>* _followedIncrement = nullptr;
    Engine::WeakRef<Engine::Button> _subscribed;
};

extern template class UpgradeButtonBase<double>;
extern template class UpgradeButtonBase<int>;

} // namespace Zelt::UI::Buttons
