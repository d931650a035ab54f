/*
 * Checks the demo's settings and language windows: how they start, open, stack and close by button
 * or by Escape. The tests act through clicks and key taps, let the scene settle, and then compare
 * three views of the same thing: each window's state, the number of open windows, and what the
 * nodes show. A window can be open and yet invisible, which is why state and alpha are checked
 * apart.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Key.h"
#include "engine/ui/CanvasGroup.h"
#include "support/uidemo/UiDemoFixture.h"
#include "ui/localization/LanguageItem.h"
#include "ui/localization/LanguageWindow.h"
#include "ui/localization/SystemLanguageItem.h"
#include "ui/windows/StateWindow.h"

namespace {

using UiDemoTests::Frame;
using UiDemoTests::UiDemoFixture;
using Zelt::UI::Windows::StateWindow;

class UiDemoWindows : public UiDemoFixture {};

TEST_F(UiDemoWindows, TheSceneLoadsAndRunsWithoutAnyWarningOrError) {
    // Has to exist before the scene is loaded, or messages logged during loading would be missed.
    Engine::LogCapture log;
    LoadDemo();
    driver.RunFor(1.0, Frame);
    // The text after the check is evaluated only when the check fails, and then there is at least
    // one entry, so front() is never called on an empty log.
    EXPECT_TRUE(log.Entries().empty()) << "the demo logged: " << log.Entries().front().Message;
    EXPECT_EQ(SettingsWindow().State(), StateWindow::Close);
    EXPECT_EQ(LanguageWindow().State(), StateWindow::Close);
    EXPECT_FALSE(NodeAt(UiDemo::Paths::SettingsWindow).ActiveSelf()) << "windows start closed and hidden";
    EXPECT_EQ(OpenWindows(), 0u);
}

TEST_F(UiDemoWindows, TheLanguageWindowOffersTheTenLanguagesAndTheDevice) {
    LoadDemo();
    std::set<Zelt::Localization::Languages> offered;
    const Engine::Node& panel = NodeAt(UiDemo::Paths::LanguageItems);
    for (std::size_t i = 0; i < panel.ChildCount(); ++i) {
        // Children without this component are passed over; the device entry is looked up by its
        // path below.
        if (const auto* item = panel.Child(i).GetComponent<Zelt::Localization::LanguageItem>()) {
            EXPECT_TRUE(Zelt::Localization::IsSupported(item->Language())) << panel.Child(i).Name();
            // insert() reports false in second when the language is already in the set, which is
            // how a duplicate is found.
            EXPECT_TRUE(offered.insert(item->Language()).second) << panel.Child(i).Name() << " is offered twice";
            // Other tests click an item by a path that ends in this name, such as "/Russian", so
            // node names have to match the English names.
            EXPECT_EQ(panel.Child(i).Name(), Zelt::Localization::EnglishName(item->Language()));
        }
    }
    // Also catches an empty panel, for which the loop above would have checked nothing.
    EXPECT_EQ(offered.size(), 10u);
    EXPECT_NE(NodeAt(std::string(UiDemo::Paths::LanguageItems) + "/Device")
                  .GetComponent<Zelt::Localization::SystemLanguageItem>(),
              nullptr);
}

TEST_F(UiDemoWindows, TheSettingsButtonOpensTheSettingsAndTheirCloseButtonClosesThem) {
    LoadDemo();
    OpenSettings();
    EXPECT_EQ(SettingsWindow().State(), StateWindow::Open);
    EXPECT_EQ(OpenWindows(), 1u);
    // The window's own node is active here, so the inactive Block child is what shows that the
    // panel was released.
    EXPECT_FALSE(NodeAt(std::string(UiDemo::Paths::SettingsWindow) + "/Block").ActiveSelf())
        << "the block panel lets go once the window has opened";

    Click(UiDemo::Paths::SettingsClose);
    Settle();
    EXPECT_EQ(SettingsWindow().State(), StateWindow::Close);
    EXPECT_FALSE(NodeAt(UiDemo::Paths::SettingsWindow).ActiveSelf());
    EXPECT_EQ(OpenWindows(), 0u);
}

TEST_F(UiDemoWindows, TheLanguageWindowHidesTheSettingsUntilItClosesWithItsButton) {
    LoadDemo();
    OpenLanguages();
    // Kept as a reference so that the alpha is read from the same component before and after the
    // language window closes.
    const auto& settingsGroup = At<Engine::CanvasGroup>(UiDemo::Paths::SettingsWindow);
    EXPECT_EQ(LanguageWindow().State(), StateWindow::Open);
    EXPECT_EQ(SettingsWindow().State(), StateWindow::Open) << "the settings stay open below";
    EXPECT_EQ(OpenWindows(), 2u);
    // Only the alpha drops to 0; the window still counts as open, so the total is two.
    EXPECT_EQ(settingsGroup.Alpha(), 0.0f) << "the settings fade out while the language window is on top";

    Click(UiDemo::Paths::LanguageClose);
    Settle();
    EXPECT_EQ(LanguageWindow().State(), StateWindow::Close);
    EXPECT_EQ(SettingsWindow().State(), StateWindow::Open);
    EXPECT_EQ(settingsGroup.Alpha(), 1.0f) << "the settings come back when the language window closes";
    EXPECT_EQ(OpenWindows(), 1u);
}

TEST_F(UiDemoWindows, EscapeClosesTheTopWindowFirst) {
    LoadDemo();
    OpenLanguages();
    ASSERT_EQ(OpenWindows(), 2u);

    TapKey(Engine::Key::Escape);
    // Settling after each press lets the closing finish before states are read, and before the
    // next Escape goes to the window below.
    Settle();
    EXPECT_EQ(LanguageWindow().State(), StateWindow::Close) << "the language window was on top";
    EXPECT_EQ(SettingsWindow().State(), StateWindow::Open);
    EXPECT_EQ(OpenWindows(), 1u);

    TapKey(Engine::Key::Escape);
    Settle();
    EXPECT_EQ(SettingsWindow().State(), StateWindow::Close);
    EXPECT_EQ(OpenWindows(), 0u);

    // Repeats the key with nothing left to close: the count has to stay at 0.
    TapKey(Engine::Key::Escape);
    EXPECT_EQ(OpenWindows(), 0u) << "Escape with no window open does nothing";
}

} // namespace
