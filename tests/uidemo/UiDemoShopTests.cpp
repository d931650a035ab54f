/*
 * Drives the shop panel by clicks and elapsed time, then checks the shop's own values against the
 * texts, colours and switch states the panel shows. Each test loads a new scene and opens the
 * panel with its tab. The expected sums are worked out from the constants below, which have to
 * agree with the scene file; a few texts spell the results out as literals and must change along
 * with them.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/uidemo/UiDemoFixture.h"
#include "ui/switches/State.h"
#include "uidemo/DemoShop.h"

namespace {

using UiDemoTests::Frame;
using UiDemoTests::UiDemoFixture;

// The shop's figures from the scene file.
constexpr double StartCoins = 40.0;
// Of the 40 starting coins one crate leaves 15, too few for a second, which the buying test relies
// on.
constexpr double CratePrice = 25.0;
constexpr double Income = 10.0;
constexpr double IncomeSeconds = 5.0;
constexpr double FirstUpgradePrice = 30.0;
// Also the panel's x when hidden: it rests at 0 when shown and at 440 when slid out.
constexpr float PanelWidth = 440.0f;

class UiDemoShop : public UiDemoFixture {
protected:
    UiDemo::DemoShop& Shop() const { return At<UiDemo::DemoShop>(UiDemo::Paths::Shop); }
    std::string PanelPath(const std::string& child) const {
        return std::string(UiDemo::Paths::ShopPanel) + "/" + child;
    }
    std::string TextOf(const std::string& child) const { return At<Engine::Text>(PanelPath(child)).GetText(); }
    // Reads the switch that stands for whether the button can be used, not whether the button is
    // visible.
    bool ButtonOn(const std::string& child) const { return At<Zelt::UI::Switches::State>(PanelPath(child)).IsOn(); }
    bool PanelShown() const { return NodeAt(UiDemo::Paths::ShopPanel).ActiveSelf(); }
    float PanelX() const { return At<Engine::RectTransform>(UiDemo::Paths::ShopPanel).AnchoredPosition().x; }

    // The same tab also closes the panel, so a second call would slide it out again.
    void OpenShop() {
        Click(UiDemo::Paths::ShopTab);
        Settle();
    }
};

TEST_F(UiDemoShop, TheTabSlidesThePanelInAndOut) {
    LoadDemo();
    EXPECT_FALSE(PanelShown());
    OpenShop();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PanelX(), 0.0f) << "shown flush with the screen's right edge";
    EXPECT_EQ(OpenWindows(), 0u) << "the panel is no window: the character may walk with it shown";

    Click(UiDemo::Paths::ShopTab);
    Settle();
    EXPECT_FALSE(PanelShown()) << "hidden once it has slid out";
    EXPECT_EQ(PanelX(), PanelWidth) << "one panel width to the right";
}

TEST_F(UiDemoShop, TheIncomeTimerFillsTheBarAndPaysWhenItRunsOut) {
    LoadDemo();
    OpenShop();
    const auto& fill = At<Engine::Image>(PanelPath("Income/Bar/Fill"));
    // The timer is already running while the panel slides in, so that time is taken off the
    // quarter. With 4.6 seconds left, 0.4 have passed and the run lasts 1.25 - 0.4 = 0.85 seconds.
    const double opened = IncomeSeconds - Shop().Timer()->LeftTime();
    driver.RunFor(IncomeSeconds / 4 - opened, Frame); // a quarter of the way
    EXPECT_NEAR(fill.FillAmount(), 0.25f, 0.03f) << "the bar fills as the timer runs";
    // A search limited to position 0 returns 0 only if the text starts with the phrase. About 3.75
    // seconds are left, and the digits after the point are left open because frames don't land
    // exactly there.
    EXPECT_EQ(TextOf("Income/Time").rfind("Time left: 3.", 0), 0u) << TextOf("Income/Time");
    EXPECT_EQ(Shop().Coins().Value(), StartCoins);

    // The other 3.75 seconds plus 0.1 to get past the end. The new run is then about 0.1 / 5 =
    // 0.02 full, well below the 0.1 allowed.
    driver.RunFor(IncomeSeconds * 3 / 4 + 0.1, Frame);
    EXPECT_EQ(Shop().Coins().Value(), StartCoins + Income) << "a full run pays the income";
    EXPECT_EQ(TextOf("Coins"), "Coins: 50");
    EXPECT_LT(fill.FillAmount(), 0.1f) << "and the timer starts again";
}

TEST_F(UiDemoShop, TheBuyButtonSpendsTheCoinsWhileTheyLast) {
    LoadDemo();
    OpenShop();
    EXPECT_EQ(TextOf("Buy/Price"), "25");
    EXPECT_EQ(TextOf("Crates"), "Crates: 0");
    ASSERT_TRUE(ButtonOn("Buy"));

    Click(PanelPath("Buy"));
    EXPECT_EQ(Shop().Coins().Value(), StartCoins - CratePrice);
    EXPECT_EQ(Shop().Crates(), 1);
    EXPECT_EQ(TextOf("Crates"), "Crates: 1");
    EXPECT_EQ(TextOf("Coins"), "Coins: 15");
    EXPECT_FALSE(ButtonOn("Buy")) << "15 coins do not cover another crate";
    const Engine::Color grey = At<Engine::Image>(PanelPath("Buy")).GetColor();
    EXPECT_EQ(grey, (Engine::Color{0.7f, 0.7f, 0.72f, 1.0f})) << "a button that cannot buy turns grey";

    // The button is clicked although it is grey, so the shop has to refuse the purchase and leave
    // both the crates and the 15 coins alone.
    Click(PanelPath("Buy"));
    EXPECT_EQ(Shop().Crates(), 1) << "a click without the coins buys nothing";
    EXPECT_EQ(Shop().Coins().Value(), StartCoins - CratePrice);
}

TEST_F(UiDemoShop, TheUpgradeButtonRaisesTheLevelAndTheNextPriceAndTheIncome) {
    LoadDemo();
    OpenShop();
    EXPECT_EQ(TextOf("Level"), "Level 1");
    EXPECT_EQ(TextOf("Upgrade/Price"), "Price: 30");

    Click(PanelPath("Upgrade"));
    EXPECT_EQ(Shop().CrateLevel().Value(), 2);
    // 40 - 30 leaves 10 coins, and the next level costs 30 * 1.6 = 48, so the upgrade button goes
    // off.
    EXPECT_EQ(Shop().Coins().Value(), StartCoins - FirstUpgradePrice);
    EXPECT_EQ(TextOf("Level"), "Level 2");
    EXPECT_EQ(TextOf("Upgrade/Price"), "Price: 48") << "each level costs 1.6 times the one before";
    EXPECT_FALSE(ButtonOn("Upgrade"));

    // One whole timer length crosses the end of a run once, wherever the timer stood. The level 2
    // payment is 2 * 10, which brings the 10 coins to 30.
    driver.RunFor(IncomeSeconds, Frame);
    EXPECT_EQ(Shop().Coins().Value(), StartCoins - FirstUpgradePrice + 2 * Income) << "level 2 earns twice as much";
}

TEST_F(UiDemoShop, ThePanelsTextsFollowTheLanguage) {
    LoadDemo(Zelt::Localization::Languages::Russian);
    OpenShop();
    // Buying one crate puts a number other than the starting 0 into the translated text, so the
    // text must be refreshed in Russian as well.
    Click(PanelPath("Buy"));
    EXPECT_EQ(TextOf("Title"), "Магазин");
    EXPECT_EQ(TextOf("Crates"), "Ящики: 1");
    EXPECT_EQ(TextOf("Level"), "Уровень 1");
}

} // namespace
