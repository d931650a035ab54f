#include <gtest/gtest.h>

#include "engine/headless/HeadlessDriver.h"
#include "engine/math/UiRect.h"
#include "engine/scene/Screen.h"

namespace {

using Engine::Screen;
using Engine::UiRect;

TEST(Screen, IsAnUprightPhoneUntilTheBackendSaysOtherwise) {
    Engine::HeadlessDriver driver;
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    EXPECT_EQ(Screen::SafeArea(), UiRect(0, 0, 720, 1280)) << "a screen without a notch is safe everywhere";

    driver.SetScreenSize(1080, 2340);
    driver.SetSafeArea({0, 60, 1080, 2200});
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 2340);
    EXPECT_EQ(Screen::SafeArea(), UiRect(0, 60, 1080, 2200));

    // A safe area reaching past the screen is cut to it; a new size makes all of it safe again.
    driver.SetSafeArea({-10, 100, 2000, 5000});
    EXPECT_EQ(Screen::SafeArea(), UiRect(0, 100, 1080, 2240));
    driver.SetScreenSize(1536, 2048);
    EXPECT_EQ(Screen::SafeArea(), UiRect(0, 0, 1536, 2048));

    // A window shrunk to nothing still has a pixel: nothing divides by a zero size.
    driver.SetScreenSize(0, -5);
    EXPECT_EQ(Screen::Width(), 1);
    EXPECT_EQ(Screen::Height(), 1);
}

TEST(Screen, EveryHeadlessDriverStartsOnTheDefaultScreen) {
    {
        Engine::HeadlessDriver driver;
        driver.SetScreenSize(1920, 1080);
        driver.SetSafeArea({100, 0, 1720, 1080});
    }
    Engine::HeadlessDriver next;
    EXPECT_EQ(Screen::Width(), Screen::DefaultWidth) << "a test's screen leaked into the next test";
    EXPECT_EQ(Screen::Height(), Screen::DefaultHeight);
    EXPECT_EQ(Screen::SafeArea(), UiRect(0, 0, 720, 1280));
}

} // namespace
