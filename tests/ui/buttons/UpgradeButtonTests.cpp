/*
 * These tests cover buttons that pay for a level and then show the price of the next one: a money
 * button, a gem button, a product button with an extra condition, and one that repeats while it is
 * held. Store owns the levels, the price curves built on them, and the currencies. A click spends
 * the current price and raises the level, the curve follows the level, and the button rewrites its
 * text and checks IsOn again. The held button is driven through simulated mouse input and frames,
 * and the moments of its upgrades are recorded to check the timing. Tests that hand a button a
 * local level or curve disable it before those locals are destroyed.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/conditions/EmptyCondition.h"
#include "common/conditions/TargetIntValueCondition.h"
#include "common/currency/DoubleCurrency.h"
#include "common/currency/IntCurrency.h"
#include "common/increments/DoubleLinearIncrement.h"
#include "common/increments/IntLinearIncrement.h"
#include "common/upgrade/Level.h"
#include "common/values/IntValue.h"
#include "engine/ui/Text.h"
#include "state/configs/LevelUpgradableData.h"
#include "state/improvable/LevelUpgradable.h"
#include "support/ui/WidgetRig.h"
#include "ui/buttons/ImprovedUpgradeButton.h"
#include "ui/buttons/IntUpgradeButton.h"
#include "ui/buttons/PressedImprovedUpgradeButton.h"
#include "ui/buttons/UpgradeButton.h"

namespace {

using Game::Improvable::LevelUpgradable;
using WidgetRig::RecordingText;
using Zelt::Common::Conditions::EmptyCondition;
using Zelt::Common::Conditions::TargetIntValueCondition;
using Zelt::Common::Currency::DoubleCurrency;
using Zelt::Common::Currency::IntCurrency;
using Zelt::Common::Increments::DoubleLinearIncrement;
using Zelt::Common::Increments::IntLinearIncrement;
using Zelt::Common::Upgrade::Level;
using Zelt::Common::Values::IntValue;
using namespace Zelt::UI::Buttons;

// The price starts at 100 and doubles with each level, giving 100, 200, 400 and so on, which lets
// the tests name exact amounts. The data is returned by value, so a test can change its own copy.
Game::Core::LevelUpgradableData Doubling() {
    Game::Core::LevelUpgradableData data;
    data.UpgradePrice = 100;
    data.CoefPrice = 2;
    data.MaximumLevel = 8;
    return data;
}

// What the buttons follow, outliving the scene (a base listed before the fixture).
struct Store {
    DoubleCurrency money{0};
    IntCurrency gems{0};
    // Levels 0..3 priced 100, 150, 200 in money and 10, 15, 20 in gems.
    Level level{0, 3};
    // The price is the start plus the step times the level, so level 2 costs 100 + 2 × 50 = 200.
    // The curves and the conditions are built from members declared above them, so that order must
    // be kept.
    DoubleLinearIncrement price{level, 100, 50, true};
    IntLinearIncrement gemPrice{level, 10, 5, true};
    // 100 × 2^level, up to level 8.
    LevelUpgradable product{Doubling(), 0};
    EmptyCondition always;
    IntValue prestige{0};
    TargetIntValueCondition enoughPrestige{prestige, 3};
};

class UpgradeButtons : protected Store, public WidgetRig::Fixture {
protected:
    // A woken button of type B on a clickable node, with a text of type T for its price.
    template <typename B, typename T = RecordingText>
    B& MakeButton(const std::string& name) {
        Engine::Node& node = Dormant(name);
        AddButton(node);
        node.AddComponent<T>();
        auto& button = node.AddComponent<B>();
        Set(button, "_button", ".");
        Set(button, "_priceDisplay", ".");
        Wake(node);
        return button;
    }
    static std::string Shown(const Engine::Component& button) {
        // The recording text is looked for first, and the engine's own text is read only when the
        // node has none. A node with neither would be dereferenced as null, so the button must
        // come from a helper that adds one.
        if (const auto* text = button.GetNode().GetComponent<RecordingText>()) {
            return text->Value;
        }
        return button.GetNode().GetComponent<Engine::Text>()->GetText();
    }
    static void ClickOn(const Engine::Component& button) { Click(*button.GetNode().GetComponent<Engine::Button>()); }
};

TEST_F(UpgradeButtons, UpgradeButtonPaysTheNextLevelUntilTheMoneyOrTheLevelsRunOut) {
    // Exactly the first two prices, 100 + 150, so the money runs out before the levels do.
    money.Set(250);
    auto& button = MakeButton<UpgradeButton>("Upgrade");
    button.SetCurrency(money).SetUpgradable(level).SetIncrement(price);
    EXPECT_TRUE(button.IsOn());
    EXPECT_EQ(Shown(button), "100");

    ClickOn(button);
    EXPECT_EQ(level.Value(), 1);
    EXPECT_DOUBLE_EQ(money.Value(), 150);
    EXPECT_EQ(Shown(button), "150") << "the next level's price must be shown after an upgrade";
    EXPECT_TRUE(button.IsOn());

    ClickOn(button);
    EXPECT_EQ(level.Value(), 2);
    EXPECT_DOUBLE_EQ(money.Value(), 0);
    EXPECT_FALSE(button.IsOn()) << "0 does not pay 200";
    ClickOn(button);
    EXPECT_EQ(level.Value(), 2) << "a click that cannot be paid does nothing";

    // Far more than the last price of 200, so that once level 3 is reached only the maximum can
    // turn the button off.
    money.Set(10'000);
    EXPECT_TRUE(button.IsOn());
    ClickOn(button);
    EXPECT_EQ(level.Value(), 3);
    EXPECT_FALSE(button.IsOn()) << "at the maximum level the button is off";
    const double before = money.Value();
    ClickOn(button);
    EXPECT_DOUBLE_EQ(money.Value(), before) << "a click at the maximum level must not take money";
}

TEST_F(UpgradeButtons, UpgradeButtonWritesThePriceWithoutDecimals) {
    Level big{0, 5};
    DoubleLinearIncrement curve{big, 1234.5, 0, true};
    auto& button = MakeButton<UpgradeButton>("Upgrade");
    button.SetCurrency(money).SetUpgradable(big).SetIncrement(curve);
    EXPECT_EQ(Shown(button), "1.23K");
    // The new values are set on a curve already in use, so the text must change without another
    // SetIncrement call.
    curve.SetValues(12.5, 0, true);
    EXPECT_EQ(Shown(button), "12") << "below 1000 the price is rounded to whole units (ties to even)";
    button.SetEnabled(false); // lets the local level and curve go first
}

TEST_F(UpgradeButtons, IntUpgradeButtonRaisesPurchasedAndCanShowWhatThePlayerHas) {
    gems.Set(3);
    auto& button = MakeButton<IntUpgradeButton>("Gems");
    // The flag is set after the button has woken but before it gets its sources, so the first text
    // written already has the form held/price.
    Set(button, "_isRenderCurrentCurrency", true);
    button.SetCurrency(gems).SetUpgradable(level).SetIncrement(gemPrice);
    int purchases = 0;
    button.Purchased().Add([&purchases] { ++purchases; });
    EXPECT_EQ(Shown(button), "3/10");
    EXPECT_FALSE(button.IsOn());

    gems.Set(12);
    EXPECT_EQ(Shown(button), "12/10") << "the amount held is written again when it changes";
    EXPECT_TRUE(button.IsOn());
    ClickOn(button);
    EXPECT_EQ(purchases, 1);
    // 12 gems less the price of 10 leave 2, and level 1 costs 10 + 5 = 15, hence "2/15" below.
    EXPECT_EQ(gems.Value(), 2);
    EXPECT_EQ(Shown(button), "2/15");

    ClickOn(button);
    EXPECT_EQ(purchases, 1) << "an unpaid click raises nothing";

    // Without the amount held, the plain price in the short form of whole numbers; a curve
    // swapped in while shown is followed from then on.
    Set(button, "_isRenderCurrentCurrency", false);
    Level other{0, 1};
    IntLinearIncrement dear{other, 1500, 0, true};
    // The curve is replaced before the level, so for a moment the button has the new curve with
    // the old level. It must cope with that and settle on the new pair.
    button.SetIncrement(dear).SetUpgradable(other);
    EXPECT_EQ(Shown(button), "1.50K");
    EXPECT_EQ(button.Price(), 1500);
    button.SetEnabled(false); // lets the local level and curve go first
}

TEST_F(UpgradeButtons, ButtonsFollowTheirSourcesOnlyWhileEnabled) {
    auto& button = MakeButton<UpgradeButton>("Upgrade");
    button.SetCurrency(money).SetUpgradable(level).SetIncrement(price);
    button.SetEnabled(false);
    // 500 would pay the price of 100, so the button staying off shows that it did not hear the
    // change.
    money.Set(500);
    EXPECT_FALSE(button.IsOn()) << "a disabled button's answer may be stale";
    button.SetEnabled(true);
    EXPECT_TRUE(button.IsOn()) << "enabling takes the price and checks again";
}

TEST_F(UpgradeButtons, ImprovedUpgradeButtonWaitsForItsConditionAndFollowsThePriceCurve) {
    money.Set(1000);
    auto& button = MakeButton<ImprovedUpgradeButton, Engine::Text>("Product");
    // Init hands over the money and the condition once, and Set chooses the product and can be
    // called again later to change it.
    button.Init(money, enoughPrestige);
    button.Set(product);
    EXPECT_EQ(Shown(button), "100") << "two decimals at most, in the shortest exact form";
    EXPECT_FALSE(button.IsOn()) << "the prestige condition does not hold yet";
    // The money is ample, so it is the condition that must stop this click. The level and the
    // money are both checked, as a payment without an upgrade would be just as wrong.
    ClickOn(button);
    EXPECT_EQ(product.Level().Value(), 0) << "a click must not upgrade past an unmet condition";
    EXPECT_DOUBLE_EQ(money.Value(), 1000);

    // Meets the target of 3 exactly, and the button must turn on without any change of money or
    // product.
    prestige.Set(3);
    EXPECT_TRUE(button.IsOn());
    ClickOn(button);
    EXPECT_EQ(product.Level().Value(), 1);
    EXPECT_DOUBLE_EQ(money.Value(), 900);
    EXPECT_EQ(Shown(button), "200");

    // Another product in the same button: its price is followed instead.
    Game::Core::LevelUpgradableData dear = Doubling();
    dear.UpgradePrice = 1250;
    LevelUpgradable other{dear, 0};
    button.Set(other);
    EXPECT_EQ(Shown(button), "1.25K");
    EXPECT_FALSE(button.IsOn()) << "900 does not pay 1250";
    // This moves the old product from level 1 to 2 and its price from 200 to 400, so a leftover
    // subscription would replace the "1.25K" on display.
    product.Upgrade();
    EXPECT_EQ(Shown(button), "1.25K") << "the old product's price must no longer be followed";
    button.SetEnabled(false); // lets `other` go first
}

TEST_F(UpgradeButtons, ImprovedUpgradeButtonClicksOnlyOnceInitialised) {
    money.Set(1000);
    auto& button = MakeButton<ImprovedUpgradeButton, Engine::Text>("Product");
    button.Set(product);
    ClickOn(button);
    EXPECT_EQ(product.Level().Value(), 0) << "without Init there is neither money nor a click";
    button.Init(money, always);
    // 1000 would pay both 100 and 200, so a click registered twice would reach level 2 instead of
    // 1.
    button.Init(money, always);
    ClickOn(button);
    EXPECT_EQ(product.Level().Value(), 1) << "a second Init must not register a second click";
}

// Records when each upgrade of a level happened.
struct UpgradeTimes {
    std::vector<double> At;
    // The handler captures this, so the record must outlive the changes of the level it follows.
    // The time is read inside the handler, which gives the frame of the upgrade itself.
    void Follow(Level& level) {
        level.ValueChanged().Add([this](int) { At.push_back(Engine::Time::TimeSinceStart()); });
    }
};

// Here the node has a rectangle and an image but no Engine::Button, and the press comes from the
// simulated mouse. The condition is the one used as met throughout, so the money and the maximum
// level decide what a hold can do.
class PressedButton : public UpgradeButtons {
protected:
    PressedImprovedUpgradeButton* button = nullptr;
    UpgradeTimes upgrades;

    void SetUp() override {
        UpgradeButtons::SetUp();
        Engine::Node& node = Dormant("Hold");
        AddRect(node, {100, 100, 200, 100});
        node.AddComponent<Engine::Image>();
        node.AddComponent<Engine::Text>();
        button = &node.AddComponent<PressedImprovedUpgradeButton>();
        Set(*button, "_priceDisplay", ".");
        Wake(node);
        button->Init(money, always);
        button->Set(product);
        // Recording starts once the product is set, and the frame that follows passes before a
        // test presses the mouse.
        upgrades.Follow(product.Level());
        Step();
    }

    // Holds the mouse down over the button for `seconds`, then lets go; returns when it went down.
    double Hold(double seconds) {
        input.MoveMouse(MiddleOf(*button));
        input.PressMouseButton(0);
        Step();
        const double pressed = Now();
        EXPECT_TRUE(button->IsButtonDown()) << "the press must reach the button";
        Run(seconds);
        input.ReleaseMouseButton(0);
        Step();
        return pressed;
    }
};

TEST_F(PressedButton, HoldingUpgradesAtFourTenthsAndThenEveryFifthOfASecondButNotOnRelease) {
    // Four upgrades cost 100 + 200 + 400 + 800 = 1500 and end at level 4 of 8, so neither the
    // money nor the maximum cuts the hold short. The next repeat would be due at 1.2 s, after the
    // release.
    money.Set(1'000'000);
    const double pressed = Hold(1.1);
    ASSERT_EQ(upgrades.At.size(), 4u) << "a 1.1 s hold upgrades at 0.4, 0.6, 0.8 and 1.0 s, and not on release";
    // Each wait ends in the first frame at or after its end.
    EXPECT_GE(upgrades.At[0] - pressed, 0.4 - 1e-9);
    EXPECT_LT(upgrades.At[0] - pressed, 0.4 + WidgetRig::Frame);
    for (std::size_t i = 1; i < upgrades.At.size(); ++i) {
        const double gap = upgrades.At[i] - upgrades.At[i - 1];
        EXPECT_GE(gap, 0.2 - 1e-9) << "upgrade " << i;
        EXPECT_LT(gap, 0.2 + WidgetRig::Frame) << "upgrade " << i;
    }
    EXPECT_FALSE(button->IsButtonDown());
}

TEST_F(PressedButton, ATapUpgradesOnceOnRelease) {
    money.Set(1'000'000);
    // Shorter than the 0.4 s wait, so no repeat has fired and the one upgrade recorded must come
    // from the release.
    Hold(0.1);
    ASSERT_EQ(upgrades.At.size(), 1u);
    EXPECT_EQ(product.Level().Value(), 1);
}

TEST_F(PressedButton, AHoldEndsWhenTheMoneyRunsOut) {
    money.Set(300); // pays 100 and 200, not 400
    // Long enough for many repeats: the first takes 100, the second takes 200, and the remaining 0
    // cannot pay 400.
    Hold(2.0);
    EXPECT_EQ(product.Level().Value(), 2);
    EXPECT_FALSE(button->IsOn());
    EXPECT_DOUBLE_EQ(money.Value(), 0);
    EXPECT_EQ(upgrades.At.size(), 2u) << "the release after a stopped hold must not upgrade again";
}

TEST_F(PressedButton, ATapThatCannotBePaidDoesNothingAndDisablingStopsAHold) {
    Hold(0.1);
    EXPECT_TRUE(upgrades.At.empty());

    money.Set(1'000'000);
    // The press is spelled out here instead of calling Hold, because the button has to be disabled
    // while the mouse is still down.
    input.MoveMouse(MiddleOf(*button));
    input.PressMouseButton(0);
    Step();
    button->SetEnabled(false);
    EXPECT_FALSE(button->IsButtonDown()) << "disabling must stop the repeat";
    button->SetEnabled(true);
    // The mouse stays down and the money is plentiful, so a repeat that was still waiting would
    // fire within this second.
    Run(1.0);
    EXPECT_TRUE(upgrades.At.empty()) << "no repeat may survive a disable";
    input.ReleaseMouseButton(0);
    Step();
}

} // namespace
