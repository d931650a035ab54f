/*
 * Tests the components that fit the interface and the playing field to the device screen. A test
 * sets a simulated size, and where needed a safe area, through DeviceScreen, activates a prepared
 * node or steps a frame, and then reads back anchors, scales or sizes. The screen values and the
 * ratio cached by AspectRatioStretching are static and shared by the whole process, so the fixture
 * clears them around each test. Components are configured while their node is inactive, because
 * some of them do their work at the moment of activation.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "core/tools/AdjustParentSizeText.h"
#include "core/tools/AspectRatioStretching.h"
#include "core/tools/AspectRatioUtility.h"
#include "core/tools/DeviceScreen.h"
#include "core/tools/SafeAreaResolution.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Engine::Vector2;
using Zelt::Tools::DeviceScreen;

class ScreenFitting : public ::testing::Test {
protected:
    // The ratio is forgotten before the test as well as after it, since code run earlier in the
    // process may have cached one for another screen.
    void SetUp() override { Zelt::Tools::AspectRatioStretching::ForgetResolution(); }
    void TearDown() override {
        DeviceScreen::Reset();
        Zelt::Tools::AspectRatioStretching::ForgetResolution();
    }

    // A node that comes alive only when the test has set it up, as a scene loader does it.
    Engine::Node& Inactive(const std::string& name, Engine::Node* parent = nullptr) {
        Engine::Node& node = parent != nullptr ? parent->CreateChild(name) : scene.CreateNode(name);
        node.SetActive(false);
        return node;
    }

    // Must be declared before the scene, whose initializer uses it; members are initialized in the
    // order of declaration.
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Ui");
};

TEST_F(ScreenFitting, SafeAreaResolutionAnchorsToTheSafeAreaAndEvensOutASmallerRightInset) {
    struct Case {
        const char* name;
        int width;
        int height;
        // Holds x, y, width and height in pixels, with y counted from the bottom. In the second
        // case the bar of 68 gives a lower anchor of 68 / 2340, and the notch of 117 gives an
        // upper one of 2223 / 2340 = 0.95.
        Engine::UiRect safe;
        Vector2 min;
        Vector2 max;
    };
    // The right inset is raised to the left one when it is smaller, but not the other way round.
    // With 117 on the left and 30 on the right, the right anchor becomes 1 - 117 / 2340 = 0.95
    // rather than 2310 / 2340. With 30 on the left and 117 on the right, both stay as they are.
    const Case cases[] = {
        {"all of it safe", 1080, 2340, {0, 0, 1080, 2340}, {0, 0}, {1, 1}},
        {"a notch on top, a bar below",
         1080,
         2340,
         {0, 68, 1080, 2340 - 68 - 117},
         {0, 68.0f / 2340},
         {1, (2340.0f - 117) / 2340}},
        {"landscape, notch on the left",
         2340,
         1080,
         {117, 0, 2340 - 117 - 30, 1080},
         {117.0f / 2340, 0},
         {1 - 117.0f / 2340, 1}},
        {"landscape, notch on the right: each side keeps its own inset",
         2340,
         1080,
         {30, 0, 2340 - 30 - 117, 1080},
         {30.0f / 2340, 0},
         {(2340.0f - 117) / 2340, 1}},
        {"equal side insets",
         2340,
         1080,
         {60, 20, 2340 - 120, 1080 - 20},
         {60.0f / 2340, 20.0f / 1080},
         {1 - 60.0f / 2340, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceScreen::SetSize(c.width, c.height);
        DeviceScreen::SetSafeArea(c.safe);
        Engine::Node& node = Inactive(c.name);
        auto& rect = node.AddComponent<Engine::RectTransform>();
        // Starts from a centre point that matches none of the expected results, so even the fully
        // safe screen passes only if the component writes the anchors.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        node.AddComponent<Zelt::Tools::SafeAreaResolution>();
        // The anchors are read straight after this call, without a frame in between, so activation
        // itself must apply them.
        node.SetActive(true);
        EXPECT_NEAR(rect.AnchorMin().x, c.min.x, 1e-6f);
        EXPECT_NEAR(rect.AnchorMin().y, c.min.y, 1e-6f);
        EXPECT_NEAR(rect.AnchorMax().x, c.max.x, 1e-6f);
        EXPECT_NEAR(rect.AnchorMax().y, c.max.y, 1e-6f);
    }
}

TEST_F(ScreenFitting, AspectRatioStretchingScalesByTheReferenceOverTheScreenRatio) {
    struct Case {
        const char* name;
        int width;
        int height;
        float stretch;
    };
    // The stretch is 2.333 divided by height over width rounded to thousandths. For 1080 x 2340
    // that is 2.333 / 2.167. The tablet would get 2.333 / 1.333 = 1.75 and is held at 1.2; the
    // strip would get 2.333 / 30 = 0.078 and is held at 0.1.
    const Case cases[] = {
        {"1080 x 2340 phone", 1080, 2340, 2.333f / 2.167f},
        {"1536 x 2048 tablet, limited", 1536, 2048, 1.2f},
        {"the reference itself", 1080, 2520, 1.0f},
        {"a very tall strip, limited", 100, 3000, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceScreen::SetSize(c.width, c.height);
        // Needed after each change of size, or the later rows would still use the ratio cached for
        // the first one.
        Zelt::Tools::AspectRatioStretching::ForgetResolution();
        Engine::Node& panel = Inactive(c.name);
        panel.AddComponent<Engine::RectTransform>();
        auto& bar = panel.CreateChild("Bar").AddComponent<Engine::RectTransform>();
        bar.SetSizeDelta({500, 120});
        auto& stretching = panel.AddComponent<Zelt::Tools::AspectRatioStretching>();
        stretching.SetPermanentItems({&bar});
        panel.SetActive(true);

        const Engine::Vector3 scale = panel.LocalScale();
        EXPECT_NEAR(scale.x, c.stretch, 1e-6f);
        EXPECT_NEAR(scale.y, c.stretch, 1e-6f);
        EXPECT_EQ(scale.z, 0.0f);
        // The item's own height is divided by the stretch of its parent: at 1.2 the bar becomes
        // 100 high, and 100 * 1.2 gives the original 120 on screen.
        EXPECT_NEAR(bar.Height() * c.stretch, 120.0f, 1e-3f) << "a permanent item must keep its on-screen height";
        EXPECT_EQ(bar.Width(), 500.0f) << "only the height is compensated";
    }
    // Ties the quotient used in the first row to a number worked out separately.
    EXPECT_NEAR(2.333f / 2.167f, 1.0766f, 1e-4f);
}

TEST_F(ScreenFitting, TheScreenRatioIsReadOnceForTheProcess) {
    DeviceScreen::SetSize(1080, 2340);
    // The fixture has just forgotten the ratio, so this call is the one that reads the screen. The
    // later size would give 1.333 if it were read again.
    const float first = Zelt::Tools::AspectRatioStretching::Resolution();
    EXPECT_NEAR(first, 2340.0f / 1080.0f, 1e-6f);
    DeviceScreen::SetSize(1536, 2048);
    EXPECT_EQ(Zelt::Tools::AspectRatioStretching::Resolution(), first) << "the cached ratio must be kept";
}

// Both directions are needed to settle the rule: rounding halves up would turn 2.0625 into 2.063,
// and rounding them down would turn 2.1875 into 2.187.
TEST_F(ScreenFitting, StretchRoundsTheScreenRatioToThousandthsHalvesToEven) {
    // Both ratios are exact halves of a thousandth in binary, so only the tie rule decides.
    EXPECT_FLOAT_EQ(Zelt::Tools::AspectRatioStretching::StretchFor(2.0625f), static_cast<float>(2.333 / 2.062))
        << "2.0625 must round down to the even 2.062";
    EXPECT_FLOAT_EQ(Zelt::Tools::AspectRatioStretching::StretchFor(2.1875f), static_cast<float>(2.333 / 2.188))
        << "2.1875 must round up to the even 2.188";
}

TEST_F(ScreenFitting, AspectRatioUtilityShrinksOnlyScreensNarrowerThanFourByFive) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    Engine::Node& field = scene.CreateNode("Field");
    Engine::Node& node = Inactive("Fitter");
    // The component scales the field it is given, which is a different node from its own.
    node.AddComponent<Zelt::Tools::AspectRatioUtility>().SetField(&field);
    node.SetActive(true);
    // One component lives through all the sizes, so the scale has to recover to 1 and shrink
    // again. For 720 x 1280 the ratio is 0.5625, and 0.5625 / 0.8 = 0.703125. A ratio of 0.8 or
    // more gives 1, so wide screens are not enlarged.
    for (const Case c : {Case{720, 1280, 0.703125f}, Case{800, 1000, 1.0f}, Case{1600, 1200, 1.0f},
                         Case{1080, 2340, 1080.0f / 2340.0f / 0.8f}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        DeviceScreen::SetSize(c.width, c.height);
        driver.Step();
        EXPECT_NEAR(field.LocalScale().x, c.scale, 1e-6f) << "the scale must follow the screen every frame";
        EXPECT_EQ(field.LocalScale().y, field.LocalScale().x);
        EXPECT_EQ(field.LocalScale().z, field.LocalScale().x);
    }
}

TEST_F(ScreenFitting, AdjustParentSizeTextKeepsThePlateAsWideAsItsText) {
    Engine::Node& canvasNode = scene.CreateNode("Canvas");
    canvasNode.AddComponent<Engine::RectTransform>();
    canvasNode.AddComponent<Engine::Canvas>();
    auto& plate = canvasNode.CreateChild("Plate").AddComponent<Engine::RectTransform>();
    // A width of 10 is less than the padding of 30 alone, so the width check can't pass unless the
    // component resizes the plate.
    plate.SetSizeDelta({10, 64});
    auto& textRect = plate.GetNode().CreateChild("Label").AddComponent<Engine::RectTransform>();
    auto& text = textRect.GetNode().AddComponent<Engine::Text>();
    text.SetFontSize(20);
    text.SetText("1.5K");
    Engine::Node& node = Inactive("Adjuster", &canvasNode);
    node.AddComponent<Zelt::Tools::AdjustParentSizeText>().Set(&plate, &text, 30.0f);
    node.SetActive(true);

    driver.Step();
    EXPECT_NEAR(plate.Width(), text.PreferredWidth() + 30.0f, 1e-4f);
    EXPECT_EQ(plate.Height(), 64.0f) << "the height must stay";
    // Kept to show that the longer text really widens the plate, and that the match below isn't
    // met by an unchanged width.
    const float shortWidth = plate.Width();

    text.SetText("1 234 567.8K");
    driver.Step();
    EXPECT_GT(plate.Width(), shortWidth);
    EXPECT_NEAR(plate.Width(), text.PreferredWidth() + 30.0f, 1e-4f) << "the plate must follow a changed text";
}

} // namespace
