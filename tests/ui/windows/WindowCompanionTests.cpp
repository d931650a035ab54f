/*
 * Checks the parts that work alongside a window: a tracker that fades one window out under
 * another, a block window that closes itself, an opener that ties buttons to windows, a settings
 * window that leads to a second one, and animations that run while their window is open. Each test
 * builds its windows in a scene with one WindowActivity and connects the parts through their
 * serialized fields. The tracker, the opener and the animation group are built on inactive nodes
 * and switched on last, so they become active with their fields in place.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/scene/Time.h"
#include "engine/serialization/ComponentRegistry.h"
#include "support/ui/UiTestScene.h"
#include "ui/animations/IAnimation.h"
#include "ui/windows/BlockWindow.h"
#include "ui/windows/HidingAnimation.h"
#include "ui/windows/SettingsWindow.h"
#include "ui/windows/StateWindow.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowActivity.h"
#include "ui/windows/WindowGroupAnimations.h"
#include "ui/windows/WindowHidingTracking.h"
#include "ui/windows/WindowOpener.h"
#include "ui/windows/animations/InstantWindowAnimation.h"

namespace {

using Strings = std::vector<std::string>;
using Zelt::UI::Windows::BlockWindow;
using Zelt::UI::Windows::StateWindow;
using Zelt::UI::Windows::Window;
using Zelt::UI::Windows::WindowActivity;
using Zelt::UI::Windows::Animations::InstantWindowAnimation;

constexpr float Tolerance = 0.01f;

class WindowCompanions : public UiTestScene::Fixture {
protected:
    WindowActivity* activity = nullptr;

    void SetUp() override {
        Fixture::SetUp();
        activity = &scene.CreateNode("Windows").AddComponent<WindowActivity>();
    }
};

TEST_F(WindowCompanions, AWindowUnderATrackedOneFadesOutStaysOpenAndFadesBackIn) {
    Window& a = AddWindow<Window, InstantWindowAnimation>("A");
    auto& hiding = a.GetNode().AddComponent<Zelt::UI::Windows::HidingAnimation>();
    Engine::Node& blocker = AddRect(a.GetNode(), "Blocker", {0, 0, 1080, 1920}).GetNode();
    blocker.SetActive(false);
    SetRef(hiding, "_canvasGroup", a.GetNode());
    SetRef(hiding, "_blockPanel", blocker);
    // The reference is given as a node, and it is A's own because the HidingAnimation sits beside
    // the window there.
    SetRef(a, "_hidingController", a.GetNode());
    Window& b = AddWindow<Window, InstantWindowAnimation>("B");
    Engine::Node& trackerNode = scene.CreateNode("Tracker");
    trackerNode.SetActive(false);
    auto& tracking = trackerNode.AddComponent<Zelt::UI::Windows::WindowHidingTracking>();
    // The current window is the one that fades; the tracking window is the one whose opening and
    // closing drive the fade.
    SetRef(tracking, "_currentWindow", a.GetNode());
    SetRef(tracking, "_trackingWindow", b.GetNode());
    trackerNode.SetActive(true);
    const Engine::CanvasGroup& group = *a.GetNode().GetComponent<Engine::CanvasGroup>();

    a.Open();
    b.Open();
    EXPECT_TRUE(blocker.ActiveSelf()) << "the hidden window catches no taps while it fades";
    // Half of the 0.2 s fade gives exactly half the alpha. An in-quad fade would still stand at
    // 0.75 here.
    Run(0.1);
    EXPECT_NEAR(group.Alpha(), 0.5f, Tolerance) << "the fade is linear";
    Run(0.1);
    EXPECT_NEAR(group.Alpha(), 0.0f, Tolerance) << "A is invisible while B is open";
    EXPECT_EQ(a.State(), StateWindow::Open);
    EXPECT_EQ(activity->Count(), 2u) << "a hidden window is still counted open";
    EXPECT_FALSE(blocker.ActiveSelf());

    b.Close();
    Run(0.1);
    EXPECT_NEAR(group.Alpha(), 0.5f, Tolerance);
    Run(0.1);
    EXPECT_NEAR(group.Alpha(), 1.0f, Tolerance) << "closing B fades A back in over 0.2 s";
    EXPECT_FALSE(blocker.ActiveSelf());

    trackerNode.SetActive(false);
    b.Open();
    // Longer than a whole fade, so a tracker that was still listening would have brought the alpha
    // down to 0.
    Run(0.3);
    EXPECT_NEAR(group.Alpha(), 1.0f, Tolerance) << "a disabled tracker does nothing";
}

TEST_F(WindowCompanions, ABlockWindowClosesItselfAfterFiveSecondsOfGameTime) {
    auto& block = AddWindow<BlockWindow, InstantWindowAnimation>("Block");
    UiTestScene::WindowEvents events(block);

    block.Open();
    // The two runs close in on the limit: open at 4.9 s, closed by 5.1 s.
    Run(4.9);
    EXPECT_EQ(block.State(), StateWindow::Open);
    Run(0.2);
    EXPECT_EQ(block.State(), StateWindow::Close) << "a block window stays at most 5 s";
    EXPECT_EQ(activity->Count(), 0u);

    Engine::Time::SetTimeScale(0.5f);
    block.Open();
    // At half speed 9.9 s is 4.95 s of game time, so the window is still open; 10.1 s is 5.05 s,
    // so it has closed. This also shows that a second opening gets a full wait of its own.
    Run(9.9);
    EXPECT_EQ(block.State(), StateWindow::Open) << "the 5 s are game time, slowed by the time scale";
    Run(0.2);
    EXPECT_EQ(block.State(), StateWindow::Close);
    // The scale is static, so it is set back to normal before the test ends.
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(events.Seen,
              (Strings{"Opening", "Opened", "Closing", "Closed", "Opening", "Opened", "Closing", "Closed"}));
}

TEST_F(WindowCompanions, ClosingABlockWindowEarlierCancelsItsWait) {
    auto& block = AddWindow<BlockWindow, InstantWindowAnimation>("Block");
    UiTestScene::WindowEvents events(block);

    block.Open();
    // The first opening would end its wait at 5 s. Closing and reopening at 2 s moves the end to 7
    // s, so the window must be open at 6 s and closed at 7.1 s.
    Run(2.0);
    block.Close();
    block.Open();
    Run(4.0); // 6 s after the first opening
    EXPECT_EQ(block.State(), StateWindow::Open) << "the first opening's wait must not close the second one";
    Run(1.1);
    EXPECT_EQ(block.State(), StateWindow::Close);
    EXPECT_EQ(events.Seen,
              (Strings{"Opening", "Opened", "Closing", "Closed", "Opening", "Opened", "Closing", "Closed"}));
}

TEST_F(WindowCompanions, AnOpenerOpensEachRecordsWindowFromItsButton) {
    Window& shop = AddWindow<Window, InstantWindowAnimation>("Shop");
    Window& settings = AddWindow<Window, InstantWindowAnimation>("Settings");
    Engine::Node& hud = AddRect(canvasNode, "Hud", {0, 0, 1080, 200}).GetNode();
    hud.SetActive(false);
    Engine::Button& shopButton = AddButton(hud, "Shop Button", {0, 0, 100, 100});
    Engine::Button& settingsButton = AddButton(hud, "Settings Button", {200, 0, 100, 100});
    auto& opener = hud.AddComponent<Zelt::UI::Windows::WindowOpener>();
    // Windows are named by their path from the canvas down, while a button's path starts with "./"
    // and is relative to the opener's node, which is why the buttons are children of the Hud.
    Set(opener, "_windows",
        Engine::DataValue::Parse("[{\"Window\": \"Canvas/Shop\", \"OpenButton\": \"./Shop Button\"},"
                                 " {\"Window\": \"Canvas/Settings\", \"OpenButton\": \"./Settings Button\"}]"));
    hud.SetActive(true);

    Click(settingsButton);
    EXPECT_EQ(settings.State(), StateWindow::Open);
    EXPECT_EQ(shop.State(), StateWindow::Close) << "a button opens its own window only";
    settings.Close();
    Click(shopButton);
    EXPECT_EQ(shop.State(), StateWindow::Open);
}

TEST_F(WindowCompanions, TheSettingsWindowOpensTheLanguageWindowAndKeepsItsCloseButtons) {
    Window& language = AddWindow<Window, InstantWindowAnimation>("Language");
    auto& settings = AddWindow<Zelt::UI::Windows::SettingsWindow, InstantWindowAnimation>("Settings");
    Engine::Button& languageButton = AddButton(settings.GetNode(), "Language Button", {0, 0, 100, 100});
    Engine::Button& close = AddButton(settings.GetNode(), "Close", {200, 0, 100, 100});
    SetRef(settings, "_languageWindow", language.GetNode());
    SetRef(settings, "_selectLanguageButton", languageButton.GetNode());
    Set(settings, "_closeButtons", Engine::DataValue::Array({PathOf(close.GetNode())}));

    settings.Open();
    Click(languageButton);
    EXPECT_EQ(language.State(), StateWindow::Open);
    EXPECT_EQ(activity->Count(), 2u);
    language.Close();
    // The close button belongs to the base window's setup. If the derived window replaced that
    // step without running it, the language button would still work but this one would do nothing.
    Click(close);
    EXPECT_EQ(settings.State(), StateWindow::Close) << "the window's own creation step must still run";
}

// Counts its starts and stops.
class CountingAnimation : public Engine::Component, public Zelt::UI::Animations::IAnimation {
public:
    void StartAnimation() override { Calls.push_back("start"); }
    void StopAnimation() override { Calls.push_back("stop"); }
    // Keeps the order of the calls and not just their number, so a stop before a start, or two
    // starts in a row, can be told apart.
    Strings Calls;
};

TEST_F(WindowCompanions, GroupAnimationsRunWhileTheirWindowIsOpen) {
    Window& window = AddWindow<Window, InstantWindowAnimation>("Reward");
    Engine::Node& decoration = AddRect(window.GetNode(), "Rays", {0, 0, 10, 10}).GetNode();
    decoration.SetActive(false);
    auto& first = decoration.AddComponent<CountingAnimation>();
    // A second component of the same type on the same node, so a group that took only the first
    // one it found would fail.
    auto& second = decoration.AddComponent<CountingAnimation>();
    auto& group = decoration.AddComponent<Zelt::UI::Windows::WindowGroupAnimations>();
    SetRef(group, "_window", window.GetNode());
    // The decoration is switched on itself but sits under the window's node, so it does not come
    // to life until the window is shown.
    decoration.SetActive(true);

    // The first opening shows the window and so creates the group, which starts its animations;
    // it missed that opening's Opening.
    window.Open();
    window.Close();
    window.Open();
    // The first start comes from the group's creation, the stop from Close(), and the second start
    // from the next opening. If the first opening were counted through its event as well, the list
    // would begin with two starts.
    const Strings expected = {"start", "stop", "start"};
    EXPECT_EQ(first.Calls, expected) << "every animation on the node follows the window";
    EXPECT_EQ(second.Calls, expected);
}

} // namespace
