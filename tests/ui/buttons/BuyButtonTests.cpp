/*
 * These tests drive four kinds of buy button and a free one through a simulated scene, changing
 * what the buttons follow and reading back their on state, their text and the events they raise.
 * Wallet holds the currencies, values and conditions, and MakeButton builds a woken button on a
 * node that also carries its clickable and its text. Data runs from a currency, price or condition
 * into IsOn and the text, while control runs from a click to a payment and then Purchased. The
 * disable and enable steps check that a button drops its sources while off and reads them afresh
 * when it comes back.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/conditions/TargetIntValueCondition.h"
#include "common/currency/DoubleCurrency.h"
#include "common/currency/IntCurrency.h"
#include "common/values/IntValue.h"
#include "engine/ui/Text.h"
#include "support/ui/WidgetRig.h"
#include "ui/buttons/ConditionBuyButton.h"
#include "ui/buttons/ConditionDoubleBuyButton.h"
#include "ui/buttons/DoubleBuyButton.h"
#include "ui/buttons/FreePurchaseButton.h"
#include "ui/buttons/IntBuyButton.h"

namespace {

using Zelt::Common::Conditions::TargetIntValueCondition;
using Zelt::Common::Currency::DoubleCurrency;
using Zelt::Common::Currency::IntCurrency;
using Zelt::Common::Values::IntValue;
using namespace Zelt::UI::Buttons;

// What the buttons follow. It is a base listed before the fixture, so it outlives the scene
// whose buttons unsubscribe from it when they go.
struct Wallet {
    DoubleCurrency money{0};
    IntCurrency gems{0};
    IntValue level{0};
    IntValue rooms{0};
    // Both conditions are constructed from the values above them, so level and rooms must stay
    // declared first: members are built in declaration order and destroyed in reverse.
    TargetIntValueCondition levelReached{level, 2};
    TargetIntValueCondition roomOpened{rooms, 1};
};

// Counts what a button raised.
struct Seen {
    int purchases = 0;
    std::vector<bool> changes;

    // Both handlers capture this, so a Seen has to stay where it is for as long as the button may
    // raise events; copying or moving it would leave them counting into the old object. Following
    // starts at the call, so changes made earlier are not in the record.
    template <typename B>
    void Follow(B& button) {
        button.Purchased().Add([this] { ++purchases; });
        button.Changed().Add([this](bool on) { changes.push_back(on); });
    }
};

class BuyButtons : protected Wallet, public WidgetRig::Fixture {
protected:
    // A woken button of type B with its price text, both on one node.
    template <typename B>
    B& MakeButton(const std::string& name, const char* textField = "_priceText") {
        // The fields are filled while the node is still dormant, so the button finds its clickable
        // and its text when it wakes. The path "." serves for both because they sit on the
        // button's own node.
        Engine::Node& node = Dormant(name);
        AddButton(node);
        node.AddComponent<Engine::Text>();
        auto& button = node.AddComponent<B>();
        Set(button, "_button", ".");
        Set(button, textField, ".");
        Wake(node);
        return button;
    }
    static std::string TextOf(const Engine::Component& button) {
        return button.GetNode().GetComponent<Engine::Text>()->GetText();
    }
    static Engine::Button& ClickableOf(const Engine::Component& button) {
        return *button.GetNode().GetComponent<Engine::Button>();
    }
};

TEST_F(BuyButtons, DoubleBuyButtonTurnsOnWhenTheMoneyReachesThePriceAndPaysOnClick) {
    // One short of the price, so that the single unit added later lands exactly on 1500 and shows
    // that an equal amount is enough.
    money.Set(1499);
    auto& button = MakeButton<DoubleBuyButton>("Buy");
    button.SetCurrency(money).SetPrice(1500);
    Seen seen;
    seen.Follow(button);
    EXPECT_FALSE(button.IsOn()) << "1499 does not pay 1500";
    EXPECT_EQ(TextOf(button), "1.50K") << "the price is written with two decimals in the short form";

    Click(ClickableOf(button));
    EXPECT_EQ(seen.purchases, 0) << "a click that cannot be paid raises nothing";
    EXPECT_DOUBLE_EQ(money.Value(), 1499);

    money.Add(1);
    EXPECT_TRUE(button.IsOn()) << "reaching the price must turn the button on without a click";
    Click(ClickableOf(button));
    EXPECT_EQ(seen.purchases, 1);
    EXPECT_DOUBLE_EQ(money.Value(), 0);
    EXPECT_FALSE(button.IsOn());
    // The whole history is compared: true when the money reached 1500, false when the payment
    // emptied it. The refused click at 1499 must not have added an entry.
    EXPECT_EQ(seen.changes, (std::vector<bool>{true, false}));
}

TEST_F(BuyButtons, DoubleBuyButtonStopsFollowingWhileDisabledAndChecksAgainWhenEnabled) {
    auto& button = MakeButton<DoubleBuyButton>("Buy");
    button.SetCurrency(money).SetPrice(10);
    ASSERT_FALSE(button.IsOn());

    button.SetEnabled(false);
    // The money now equals the price, so an answer that stays off can only mean the change was not
    // heard.
    money.Set(10);
    EXPECT_FALSE(button.IsOn()) << "a disabled button does not follow the money";
    button.SetEnabled(true);
    EXPECT_TRUE(button.IsOn()) << "enabling must check again";

    // A currency swapped in later is the one followed.
    DoubleCurrency other{0};
    button.SetCurrency(other);
    EXPECT_FALSE(button.IsOn());
    money.Set(100);
    EXPECT_FALSE(button.IsOn()) << "the old currency must no longer be followed";
    other.Set(10);
    EXPECT_TRUE(button.IsOn());
    button.SetEnabled(false); // lets `other` go before it does
}

TEST_F(BuyButtons, ConditionDoubleBuyButtonNeedsTheMoneyAndEveryCondition) {
    money.Set(100);
    auto& button = MakeButton<ConditionDoubleBuyButton>("Buy");
    button.SetCurrency(money).SetPrice(50);
    ASSERT_TRUE(button.IsOn()) << "no condition yet: only the money counts";

    // Neither condition holds at this point, since level and rooms both start at 0. They are then
    // met one at a time to tell "all of them" from "one of them".
    button.AddCondition(levelReached).AddCondition(roomOpened);
    EXPECT_FALSE(button.IsOn());
    level.Set(2);
    EXPECT_FALSE(button.IsOn()) << "one condition of two holds";
    rooms.Set(1);
    EXPECT_TRUE(button.IsOn());

    // While the button is hidden a condition change is not followed; showing it checks again.
    button.GetNode().SetActive(false);
    // This breaks the first condition, which was met at 2, while the money still covers the price.
    // The difference between the two checks below therefore comes from the condition alone.
    level.Set(0);
    EXPECT_TRUE(button.IsOn()) << "a hidden button keeps its last answer";
    button.GetNode().SetActive(true);
    EXPECT_FALSE(button.IsOn());

    // The button is off here because of its condition, yet the click takes 50 of the 100. For this
    // button the conditions steer IsOn and not the payment, so code that relies on them to block a
    // purchase would be mistaken.
    Click(ClickableOf(button));
    EXPECT_DOUBLE_EQ(money.Value(), 50) << "a click pays whenever the money covers the price";
}

TEST_F(BuyButtons, ConditionBuyButtonFollowsItsConditionOnlyWhileEnabled) {
    money.Set(100);
    auto& button = MakeButton<ConditionBuyButton>("Buy");
    button.SetCurrency(money).SetPrice(50).SetCurrency(money);
    button.SetCondition(levelReached);
    EXPECT_FALSE(button.IsOn());
    level.Set(2);
    EXPECT_TRUE(button.IsOn());

    button.SetEnabled(false);
    // Dropping from 2 to 1 makes the condition fail again, a change that shows up only after the
    // button is enabled.
    level.Set(1);
    EXPECT_TRUE(button.IsOn()) << "a disabled button does not follow its condition";
    button.SetEnabled(true);
    EXPECT_FALSE(button.IsOn());
    money.Set(0);
    level.Set(5);
    EXPECT_FALSE(button.IsOn()) << "the money must still count";
}

TEST_F(BuyButtons, IntBuyButtonWritesThePriceAndWhatThePlayerHas) {
    struct Case {
        const char* Name;
        bool RenderTotal;
        int Gems;
        std::string Text;
        bool IsOn;
    };
    // The price is 5 in each case. The amount held appears in brackets only when asked for, takes
    // the short form from thousands on (1234 becomes 1.23K), and is written even when it is too
    // small to pay, as in "5 (4)".
    const Case cases[] = {
        {"price only", false, 12, "5", true},
        {"with the gems held", true, 12, "5 (12)", true},
        {"gems in the short form", true, 1234, "5 (1.23K)", true},
        {"too few", true, 4, "5 (4)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        gems.Set(c.Gems);
        Engine::Node& node = Dormant(c.Name);
        // No clickable is added and "_button" is left unset, since these cases look only at the
        // text and the on state.
        node.AddComponent<Engine::Text>();
        auto& button = node.AddComponent<IntBuyButton>();
        Set(button, "_priceText", ".");
        Set(button, "_isRenderTotalCurrency", c.RenderTotal);
        Wake(node);
        button.SetCurrency(gems).SetPrice(5);
        EXPECT_EQ(TextOf(button), c.Text);
        EXPECT_EQ(button.IsOn(), c.IsOn);
        // Each case removes its own node, so the next change of gems is not also followed by the
        // buttons of earlier cases.
        Engine::DestroyImmediate(node);
    }
}

TEST_F(BuyButtons, IntBuyButtonFollowsAnObservablePriceAndPaysIt) {
    gems.Set(7);
    IntValue price{10};
    auto& button = MakeButton<IntBuyButton>("Gems");
    button.SetCurrency(gems).SetPrice(price);
    Seen seen;
    seen.Follow(button);
    // Turning the button off and on must leave it following the price and the gems as before; the
    // steps below depend on both.
    button.SetEnabled(false);
    button.SetEnabled(true); // the refresh of an enabled button
    EXPECT_FALSE(button.IsOn());
    EXPECT_EQ(TextOf(button), "10");

    price.Set(6);
    EXPECT_TRUE(button.IsOn()) << "a cheaper price must turn it on";
    EXPECT_EQ(TextOf(button), "6");
    Click(ClickableOf(button));
    // 7 gems less the price of 6 leave 1, which no longer covers another purchase, so the button
    // goes off by itself.
    EXPECT_EQ(gems.Value(), 1);
    EXPECT_EQ(seen.purchases, 1);
    EXPECT_FALSE(button.IsOn());
    button.SetEnabled(false); // lets `price` go before it does
}

TEST_F(BuyButtons, AlwaysActiveIntBuyButtonIsOnButOnlyPaysWhatIsThere) {
    Engine::Node& node = Dormant("Always");
    AddButton(node);
    // There is no text on this node and "_priceText" stays unset, so the button has to work
    // without a price display.
    auto& button = node.AddComponent<IntBuyButton>();
    Set(button, "_button", ".");
    Set(button, "_isAlwaysActive", true);
    Wake(node);
    button.SetCurrency(gems).SetPrice(3);
    int shortfall = 0;
    // The currency itself reports a refused payment with the amount missing: 3 asked with 0 held
    // gives 3. The click must therefore reach the currency even though it cannot be paid.
    gems.FailedSpend().Add([&shortfall](int missing) { shortfall = missing; });
    Seen seen;
    seen.Follow(button);

    EXPECT_TRUE(button.IsOn()) << "always active: on with no gems, so that a click can show the shortfall";
    Click(ClickableOf(button));
    EXPECT_EQ(seen.purchases, 0);
    EXPECT_EQ(shortfall, 3);
    EXPECT_EQ(gems.Value(), 0);
}

TEST_F(BuyButtons, FreePurchaseButtonReportsEveryClick) {
    Engine::Node& node = Dormant("Free");
    AddButton(node);
    auto& button = node.AddComponent<FreePurchaseButton>();
    Set(button, "_button", ".");
    Wake(node);
    int purchases = 0;
    button.Purchased().Add([&purchases] { ++purchases; });
    Click(ClickableOf(button));
    Click(ClickableOf(button));
    EXPECT_EQ(purchases, 2);

    // Once destroyed it no longer hears the button.
    Engine::Button& clickable = ClickableOf(button);
    Engine::DestroyImmediate(button);
    Click(clickable);
    EXPECT_EQ(purchases, 2);
}

} // namespace
