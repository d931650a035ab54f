/*
 * Keeps a price and an on/off state in step with three sources, and spends the currency for one
 * level on a click. The click subscription lasts from Awake to OnDestroy, while the sources are
 * followed only between OnEnable and OnDisable. A change of the curve recomputes the price; a
 * change of currency or level only rechecks the state against it.
 */
#include "ui/buttons/UpgradeButtonBase.h"

#include "engine/ui/Button.h"
#include "localization/Localized.h"

namespace Zelt::UI::Buttons {

template <typename T>
void UpgradeButtonBase<T>::SetCurrencySource(Common::Currency::ICurrency<T>& currency) {
    // While disabled this only stores the pointer; OnEnable then computes the price and follows
    // it.
    _currency = &currency;
    Rebind();
}

template <typename T>
void UpgradeButtonBase<T>::SetUpgradableSource(Common::Upgrade::IUpgradable& upgradable) {
    _upgradable = &upgradable;
    Rebind();
}

template <typename T>
void UpgradeButtonBase<T>::SetIncrementSource(Common::Increments::IIncrement<T>& increment) {
    _increment = &increment;
    Rebind();
}

template <typename T>
void UpgradeButtonBase<T>::Awake() {
    if (Engine::Button* button = Button()) {
        button->Clicked().template Add<&UpgradeButtonBase::ButtonOnClicked>(this);
        // OnDestroy removes the handler from this button, whatever Button() returns by then.
        _subscribed = button;
    }
}

template <typename T>
void UpgradeButtonBase<T>::OnEnable() {
    // Changes made while disabled raised no handler here, so the price is read afresh.
    NewPrice();
    Follow();
}

template <typename T>
void UpgradeButtonBase<T>::OnDisable() {
    Unfollow();
}

template <typename T>
void UpgradeButtonBase<T>::OnDestroy() {
    if (Engine::Button* button = _subscribed.Get()) {
        button->Clicked().template Remove<&UpgradeButtonBase::ButtonOnClicked>(this);
    }
    _subscribed = nullptr;
}

// A source swapped while enabled is followed from then on instead of the old one.
template <typename T>
void UpgradeButtonBase<T>::Rebind() {
    if (_isFollowing) {
        // The setter has already overwritten its pointer, so Unfollow works from the _followed
        // copies, which still name the old source.
        Unfollow();
        NewPrice();
        Follow();
    }
}

template <typename T>
void UpgradeButtonBase<T>::Follow() {
    if (_isFollowing) {
        return;
    }
    // Set even when sources are missing, so that one supplied later gets followed through Rebind.
    _isFollowing = true;
    _followedCurrency = _currency;
    _followedIncrement = _increment;
    _followedUpgradable = _upgradable;
    if (_followedCurrency != nullptr) {
        // The type depends on T, so the template keyword is needed for Add to parse as a template.
        _followedCurrency->ValueChanged().template Add<&UpgradeButtonBase::CurrencyOnValueChanged>(this);
    }
    if (_followedIncrement != nullptr) {
        _followedIncrement->ValueChanged().template Add<&UpgradeButtonBase::IncrementOnValueChanged>(this);
    }
    if (_followedUpgradable != nullptr) {
        _followedUpgradable->ValueChanged().template Add<&UpgradeButtonBase::UpgradableOnValueChanged>(this);
    }
}

template <typename T>
void UpgradeButtonBase<T>::Unfollow() {
    if (!_isFollowing) {
        return;
    }
    _isFollowing = false;
    if (_followedCurrency != nullptr) {
        _followedCurrency->ValueChanged().template Remove<&UpgradeButtonBase::CurrencyOnValueChanged>(this);
    }
    if (_followedIncrement != nullptr) {
        _followedIncrement->ValueChanged().template Remove<&UpgradeButtonBase::IncrementOnValueChanged>(this);
    }
    if (_followedUpgradable != nullptr) {
        _followedUpgradable->ValueChanged().template Remove<&UpgradeButtonBase::UpgradableOnValueChanged>(this);
    }
    _followedCurrency = nullptr;
    _followedIncrement = nullptr;
    _followedUpgradable = nullptr;
}

template <typename T>
void UpgradeButtonBase<T>::Upgrade() {
    // TrySpend comes last because it takes the money: a missing source or a maxed level must end
    // the call before it.
    if (_upgradable == nullptr || _currency == nullptr || _upgradable->IsMax() || !_currency->TrySpend(_price)) {
        return;
    }
    _upgradable->Upgrade(1);
    Upgraded();
}

template <typename T>
void UpgradeButtonBase<T>::NewPrice() {
    if (_increment != nullptr) {
        _price = _increment->GetSumValueForNextCount(1);
    }
    // Check compares against _price, so it has to follow the new price.
    Check();
    Redraw();
}

template <typename T>
void UpgradeButtonBase<T>::Check() {
    // A balance equal to the price is enough: 50 against a price of 50 turns it on.
    SetIsOn(_upgradable != nullptr && _currency != nullptr && !_upgradable->IsMax() && _currency->Value() >= _price);
}

template <typename T>
void UpgradeButtonBase<T>::ButtonOnClicked() {
    Upgrade();
}

template <typename T>
void UpgradeButtonBase<T>::CurrencyOnValueChanged(T) {
    Check();
    CurrencyChanged();
}

template <typename T>
void UpgradeButtonBase<T>::IncrementOnValueChanged(T) {
    NewPrice();
}

template <typename T>
void UpgradeButtonBase<T>::UpgradableOnValueChanged(int) {
    // Only the maximum may have changed the answer here; a new price arrives through the curve's
    // own event.
    Check();
}

// The member bodies live in this file, so each T in use needs an instantiation here, matched by an
// extern declaration in the header.
template class UpgradeButtonBase<double>;
template class UpgradeButtonBase<int>;

} // namespace Zelt::UI::Buttons
