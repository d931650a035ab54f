/*
 * Wires a small coin economy to whichever widgets the scene has set. Awake builds the level, its
 * price curve and the timer, hands them and the coins to the displays and buttons, and subscribes
 * to their events. From then on events drive it: a purchase adds a crate, a level change rewrites
 * the level text, and a timer completion pays income and restarts the timer. StopListening undoes
 * the subscriptions and stops the timer.
 */
#include "uidemo/DemoShop.h"

#include <algorithm>

#include "common/increments/DoublePowerIncrement.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"
#include "localization/Localized.h"
#include "time/timer/ProgressTimer.h"
#include "time/timer/TimerTicker.h"
#include "ui/buttons/DoubleBuyButton.h"
#include "ui/buttons/UpgradeButton.h"
#include "ui/displays/DoubleValueDisplay.h"
#include "ui/sideui/MovableSideUIAxisX.h"
#include "ui/timer/TimerDisplay.h"

namespace UiDemo {

void DemoShop::Describe(Engine::Fields<DemoShop>& f) {
    f.Field("_openButton", &DemoShop::_openButton)
        .Field("_sidePanel", &DemoShop::_sidePanel)
        .Field("_coinsDisplay", &DemoShop::_coinsDisplay)
        .Field("_buyButton", &DemoShop::_buyButton)
        .Field("_cratesText", &DemoShop::_cratesText)
        .Field("_upgradeButton", &DemoShop::_upgradeButton)
        .Field("_levelText", &DemoShop::_levelText)
        .Field("_timerDisplay", &DemoShop::_timerDisplay)
        .Field("_startCoins", &DemoShop::_startCoins)
        .Field("_cratePrice", &DemoShop::_cratePrice)
        .Field("_income", &DemoShop::_income)
        .Field("_incomeSeconds", &DemoShop::_incomeSeconds)
        .Field("_upgradePrice", &DemoShop::_upgradePrice)
        .Field("_upgradeGrowth", &DemoShop::_upgradeGrowth)
        .Field("_maxLevel", &DemoShop::_maxLevel);
}

// Defined here rather than in the header because the unique_ptr members need the complete curve
// and timer types, which the header only forward-declares.
DemoShop::DemoShop() = default;

DemoShop::~DemoShop() { StopListening(); }

// Null until Awake has made the timer.
Zelt::Time::Timer::ITimer* DemoShop::Timer() const { return _timer.get(); }

void DemoShop::Awake() {
    _coins.Set(_startCoins);
    // A _maxLevel of zero or less is raised to 1, so the maximum never falls below the starting
    // level.
    _level = std::make_unique<Zelt::Common::Upgrade::Level>(1, std::max(1, _maxLevel));
    // Built from *_level, so the level has to exist first.
    _upgradeCurve =
        std::make_unique<Zelt::Common::Increments::DoublePowerIncrement>(*_level, _upgradePrice, _upgradeGrowth, false);
    _timer = std::make_unique<Zelt::Time::Timer::ProgressTimer>();

    // The game's start-up switches the ticker on once the scene is built; the demo has no
    // start-up, so its shop does.
    if (Zelt::Time::Timer::TimerTicker* ticker = Zelt::Time::Timer::TimerTicker::Instance()) {
        ticker->SetActive(true);
    }
    if (auto* timerDisplay = _timerDisplay.Get()) {
        timerDisplay->Init(*_timer);
    }
    if (auto* display = _coinsDisplay.Get()) {
        display->Init(_coins);
    }
    if (auto* buy = _buyButton.Get()) {
        buy->SetCurrency(_coins).SetPrice(_cratePrice);
        buy->Purchased().Add<&DemoShop::BuyButtonOnPurchased>(this);
        _listenedBuyButton = buy;
    }
    if (auto* upgrade = _upgradeButton.Get()) {
        upgrade->SetCurrency(_coins).SetUpgradable(*_level).SetIncrement(*_upgradeCurve);
    }
    if (auto* button = _openButton.Get()) {
        button->Clicked().Add<&DemoShop::OpenButtonOnClicked>(this);
        _listenedButton = button;
    }
    _level->ValueChanged().Add<&DemoShop::LevelOnValueChanged>(this);
    _timer->Completed().Add<&DemoShop::TimerOnCompleted>(this);

    // Called by hand to show the starting level, without waiting for a first change.
    LevelOnValueChanged(_level->Value());
    ShowCrates();
    // Started last, once TimerOnCompleted is subscribed and the widgets are set up.
    _timer->Start(_incomeSeconds);
}

void DemoShop::OnDestroy() { StopListening(); }

// Runs from both OnDestroy and the destructor, and also copes with Awake never having run: the
// weak references are then empty and the level and timer null.
void DemoShop::StopListening() {
    if (Engine::Button* button = _listenedButton.Get()) {
        button->Clicked().Remove<&DemoShop::OpenButtonOnClicked>(this);
    }
    _listenedButton = nullptr;
    if (auto* buy = _listenedBuyButton.Get()) {
        buy->Purchased().Remove<&DemoShop::BuyButtonOnPurchased>(this);
    }
    _listenedBuyButton = nullptr;
    if (_level) {
        _level->ValueChanged().Remove<&DemoShop::LevelOnValueChanged>(this);
    }
    if (_timer) {
        _timer->Completed().Remove<&DemoShop::TimerOnCompleted>(this);
        _timer->Stop();
    }
}

void DemoShop::OpenButtonOnClicked() { TogglePanel(); }

void DemoShop::TogglePanel() {
    auto* panel = _sidePanel.Get();
    if (panel == nullptr) {
        return;
    }
    // Flipped only once a panel is found, so without one IsPanelShown stays false.
    _isPanelShown = !_isPanelShown;
    if (_isPanelShown) {
        panel->Show();
    } else {
        panel->Hide();
    }
}

void DemoShop::BuyButtonOnPurchased() {
    ++_crates;
    ShowCrates();
}

void DemoShop::LevelOnValueChanged(int level) {
    if (auto* text = _levelText.Get()) {
        text->SetValue(level);
    }
}

void DemoShop::TimerOnCompleted() {
    // The level is read at payout, so an upgrade counts for the whole running period: with an
    // income of 10, going from level 1 to 2 just before completion pays 20.
    _coins.Add(_income * _level->Value());
    _timer->Start(_incomeSeconds);
}

void DemoShop::ShowCrates() {
    if (auto* text = _cratesText.Get()) {
        text->SetValue(_crates);
    }
}

} // namespace UiDemo
