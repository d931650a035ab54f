#pragma once

#include "common/ICondition.h"
#include "common/currency/ICurrency.h"
#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/switches/ButtonState.h"

namespace Game::Improvable {
class LevelUpgradable;
}

namespace Zelt::UI::Buttons {

// Raises a level (with its own price curve: a product's or a staff member's) by one for its
// price in money, once a condition holds. IsOn says whether the condition holds, the level is
// below its maximum and the money covers the price; a click that would not be allowed then
// does nothing. The price text is the short form with two decimals. While enabled it follows
// the money, the condition and the price; they must outlive it (or be replaced before they go).
class ImprovedUpgradeButton : public Switches::ButtonState {
public:
    ImprovedUpgradeButton() = default;
    ~ImprovedUpgradeButton() override;

    // Stores the money and the condition; a click upgrades from then on.
    virtual void Init(Common::Currency::ICurrency<double>& currency, Common::ICondition& condition);
    // The level to raise, shown with its current price.
    void Set(Game::Improvable::LevelUpgradable& upgrade);

    // Designer-set fields: _isOn, _button, _priceDisplay.
    static void Describe(Engine::Fields<ImprovedUpgradeButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Hooks run first when the component is enabled and disabled.
    virtual void Enable() {}
    virtual void Disable() {}

    // Stores the money and the condition, following them instead of the old ones while enabled.
    void Bind(Common::Currency::ICurrency<double>& currency, Common::ICondition& condition);
    // Pays the price and raises the level, unless the condition fails or the level is at its maximum.
    void Upgrade();

private:
    void Follow();
    void Unfollow();
    void Redraw();
    void Check();
    double CurrentPrice() const;
    void ReleaseButton();
    void ButtonOnClicked();
    void CurrencyOnValueChanged(double value);
    void ConditionOnCorrectChanged(bool isCorrect);
    void UpgradePriceOnValueChanged(double price);

    Engine::WeakRef<Engine::Text> _priceDisplay;
    Common::Currency::ICurrency<double>* _currency = nullptr;
    Common::ICondition* _condition = nullptr;
    Game::Improvable::LevelUpgradable* _upgrade = nullptr;
    bool _isFollowing = false;
    Common::Currency::ICurrency<double>* _followedCurrency = nullptr;
    Common::ICondition* _followedCondition = nullptr;
    Game::Improvable::LevelUpgradable* _followedUpgrade = nullptr;
    Engine::WeakRef<Engine::Button> _subscribed;
};

} // namespace Zelt::UI::Buttons
