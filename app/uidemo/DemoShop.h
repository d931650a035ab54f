#pragma once

#include <memory>

#include "common/currency/DoubleCurrency.h"
#include "common/upgrade/Level.h"
#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "time/timer/TemporaryBehaviour.h"

namespace Zelt::Common::Increments {
class DoublePowerIncrement;
}
namespace Zelt::Localization {
class Localized;
}
namespace Zelt::Time::Timer {
class ProgressTimer;
}
namespace Zelt::Time::Timer::UI {
class TimerDisplay;
}
namespace Zelt::UI::Buttons {
class DoubleBuyButton;
class UpgradeButton;
} // namespace Zelt::UI::Buttons
namespace Zelt::UI::Displays {
class DoubleValueDisplay;
}
namespace Zelt::UI::SideUI {
class MovableSideUIAxisX;
}

namespace UiDemo {

// The demo's little shop, for the buy and upgrade buttons, the progress bar and the sliding
// panel until the game's own shop exists. It owns a test currency of coins, a level with its
// price curve and an income timer: every _incomeSeconds the coins grow by _income times the
// level, and the timer starts again. The buy button buys crates for _cratePrice; the upgrade
// button raises the level. Its open button slides the side panel in and out.
//
// It must sit on a root node before the canvas: roots go in reverse order when the scene
// ends, so the buttons and displays let go of its currency and level before they are freed.
class DemoShop : public Zelt::Time::Timer::TemporaryBehaviour {
public:
    DemoShop();
    ~DemoShop() override;
    DemoShop(const DemoShop&) = delete;
    DemoShop& operator=(const DemoShop&) = delete;

    // Designer-set fields: _openButton, _sidePanel, _coinsDisplay, _buyButton, _cratesText,
    // _upgradeButton, _levelText, _timerDisplay, _startCoins, _cratePrice, _income,
    // _incomeSeconds, _upgradePrice, _upgradeGrowth, _maxLevel.
    static void Describe(Engine::Fields<DemoShop>& f);

    // The income timer.
    Zelt::Time::Timer::ITimer* Timer() const override;

    Zelt::Common::Currency::DoubleCurrency& Coins() { return _coins; }
    const Zelt::Common::Upgrade::Level& CrateLevel() const { return *_level; }
    int Crates() const { return _crates; }
    bool IsPanelShown() const { return _isPanelShown; }
    // Slides the side panel in, or out when it is in: what the open button does.
    void TogglePanel();

    void Awake() override;
    void OnDestroy() override;

private:
    void OpenButtonOnClicked();
    void BuyButtonOnPurchased();
    void LevelOnValueChanged(int level);
    void TimerOnCompleted();
    void ShowCrates();
    void StopListening();

    Engine::WeakRef<Engine::Button> _openButton;
    Engine::WeakRef<Zelt::UI::SideUI::MovableSideUIAxisX> _sidePanel;
    Engine::WeakRef<Zelt::UI::Displays::DoubleValueDisplay> _coinsDisplay;
    Engine::WeakRef<Zelt::UI::Buttons::DoubleBuyButton> _buyButton;
    Engine::WeakRef<Zelt::Localization::Localized> _cratesText;
    Engine::WeakRef<Zelt::UI::Buttons::UpgradeButton> _upgradeButton;
    Engine::WeakRef<Zelt::Localization::Localized> _levelText;
    Engine::WeakRef<Zelt::Time::Timer::UI::TimerDisplay> _timerDisplay;
    double _startCoins = 40.0;
    double _cratePrice = 25.0;
    double _income = 10.0;
    float _incomeSeconds = 5.0f;
    double _upgradePrice = 30.0;
    double _upgradeGrowth = 1.6;
    int _maxLevel = 10;

    Zelt::Common::Currency::DoubleCurrency _coins{0.0};
    // Made in Awake, once the designer's maximum is known.
    std::unique_ptr<Zelt::Common::Upgrade::Level> _level;
    std::unique_ptr<Zelt::Common::Increments::DoublePowerIncrement> _upgradeCurve;
    std::unique_ptr<Zelt::Time::Timer::ProgressTimer> _timer;
    int _crates = 0;
    bool _isPanelShown = false;
    // What Awake subscribed to, so that OnDestroy leaves exactly those.
    Engine::WeakRef<Engine::Button> _listenedButton;
    Engine::WeakRef<Zelt::UI::Buttons::DoubleBuyButton> _listenedBuyButton;
};

} // namespace UiDemo
