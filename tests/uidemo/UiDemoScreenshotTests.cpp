/*
 * Renders the settings window into bitmaps and judges its labels by comparing pixels. The
 * parameterised test draws the same still scene with and without its texts, so the pixels that
 * differ are the labels' ink, which must fall inside the labels' rectangles. The other test draws
 * the window before and after Russian is chosen through the language window and wants a visible
 * change in each label. Both save a PNG for a person to look at, but no stored picture is
 * compared.
 */
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Text.h"
#include "support/uidemo/UiDemoFixture.h"

namespace {

using UiDemoTests::UiDemoFixture;
using Zelt::Localization::Languages;

// The labels of the settings window, from its panel.
const char* const Labels[] = {
    "Title",
    "Music/Label",
    "Music/Switch/State",
    "Sound/Label",
    "Sound/Switch/State",
    "Animations/Label",
    "Animations/Switch/State",
    "Language/Label",
    "Close/Label",
};

std::string PanelPath(const std::string& label) {
    return std::string(UiDemo::Paths::SettingsWindow) + "/Panel/" + label;
}

// The canvases go into the bitmap after the world, so the interface lies on top of it. The frame
// takes the screen's size at the time of the call, which lets rectangles in screen units be used
// as pixel positions.
Engine::Bitmap Render() {
    Engine::WorldRenderer world;
    Engine::Bitmap frame(Engine::Screen::Width(), Engine::Screen::Height());
    world.Render(frame);
    Engine::RenderCanvases(frame);
    return frame;
}

struct ScreenshotCase {
    Languages Language;
    // What the window's title says in that language.
    const char* Title;
};

class SettingsScreenshot : public UiDemoFixture, public ::testing::WithParamInterface<ScreenshotCase> {
protected:
    // A label's rect as pixel columns [x0, x1) and rows [y0, y1) of the frame (rows go down).
    struct PixelBox {
        // The right and bottom edges are left out, so boxes that merely touch never share a pixel.
        int X0, Y0, X1, Y1;
        bool Contains(int x, int y) const { return x >= X0 && x < X1 && y >= Y0 && y < Y1; }
    };
    // The rectangle's y grows upwards and the rows grow downwards, so the top row comes from YMax.
    // On a screen 600 high, a rectangle from y 100 to 140 becomes rows 460 up to, but not
    // including, 500. Fractions are cut off by the casts.
    PixelBox BoxOf(const std::string& label) const {
        const Engine::UiRect r = At<Engine::RectTransform>(PanelPath(label)).Rect();
        const int height = Engine::Screen::Height();
        return {static_cast<int>(r.x), height - static_cast<int>(r.YMax()), static_cast<int>(r.XMax()),
                height - static_cast<int>(r.y)};
    }

    // Only the Text components are switched, not their nodes, so the panel and the switches behind
    // the texts are still drawn in both pictures.
    void SetLabelsShown(bool shown) const {
        for (const char* label : Labels) {
            At<Engine::Text>(PanelPath(label)).SetEnabled(shown);
        }
    }
};

TEST_P(SettingsScreenshot, EveryLabelIsDrawnInsideItsRectangle) {
    const ScreenshotCase& c = GetParam();
    LoadDemo(c.Language);
    OpenSettings();
    // Checked first, as pictures taken in the wrong language would say nothing about this case.
    ASSERT_EQ(At<Engine::Text>(PanelPath("Title")).GetText(), c.Title);

    const Engine::Bitmap shot = Render();
    const std::string name = Zelt::Localization::EnglishName(c.Language).data();
    shot.SavePng(GROCER_TEST_OUTPUT_DIR "/uidemo-settings-" + name + ".png");
    // The driver must not step between the two renders: anything else that moved would differ too
    // and be counted as stray ink.
    SetLabelsShown(false);
    const Engine::Bitmap blank = Render();
    SetLabelsShown(true);

    std::map<std::string, int> ink;
    int stray = 0;
    std::vector<std::pair<std::string, PixelBox>> boxes;
    for (const char* label : Labels) {
        boxes.emplace_back(label, BoxOf(label));
    }
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            // Equal pixels are background. Text that happens to match the colour behind it leaves
            // no ink either.
            if (shot.Pixel(x, y) == blank.Pixel(x, y)) {
                continue;
            }
            bool inside = false;
            for (const auto& [label, box] : boxes) {
                if (box.Contains(x, y)) {
                    ++ink[label];
                    inside = true;
                    // A pixel counts for the first box that holds it, so overlapping rectangles
                    // don't count it twice.
                    break;
                }
            }
            stray += inside ? 0 : 1;
        }
    }
    for (const char* label : Labels) {
        // A label that drew nothing has no entry in the map; the index operator then creates it
        // with 0, and the check fails as it should.
        EXPECT_GT(ink[label], 100) << label << " (\"" << At<Engine::Text>(PanelPath(label)).GetText()
                                   << "\") put too few pixels in its rectangle";
    }
    EXPECT_EQ(stray, 0) << "a label drew outside its rectangle";
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsScreenshot,
                         ::testing::Values(ScreenshotCase{Languages::English, "Settings"},
                                           ScreenshotCase{Languages::Russian, "Настройки"}),
                         [](const ::testing::TestParamInfo<ScreenshotCase>& testInfo) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the language's English name serves as the suffix, such as
                             // "Russian".
                             return std::string(Zelt::Localization::EnglishName(testInfo.param.Language));
                         });

// Has no parameter, since its test goes through both languages in one run.
class SettingsScreenshotLanguage : public UiDemoFixture {};

TEST_F(SettingsScreenshotLanguage, ChoosingRussianRedrawsEveryLabel) {
    LoadDemo();
    OpenSettings();
    const Engine::Bitmap english = Render();
    Click(UiDemo::Paths::LanguageButton);
    Settle();
    Click(std::string(UiDemo::Paths::LanguageItems) + "/Russian");
    // The language window has to be closed and settled before the second picture, because the
    // settings are faded out while it is on top.
    Click(UiDemo::Paths::LanguageClose);
    Settle();
    const Engine::Bitmap russian = Render();
    russian.SavePng(GROCER_TEST_OUTPUT_DIR "/uidemo-settings-chosen-Russian.png");

    for (const char* label : Labels) {
        const Engine::UiRect r = At<Engine::RectTransform>(PanelPath(label)).Rect();
        int changed = 0;
        // Rows run from the rectangle's top edge down to its bottom edge, flipped as in BoxOf. One
        // rectangle, read after the switch, is used for both pictures.
        for (int y = Engine::Screen::Height() - static_cast<int>(r.YMax());
             y < Engine::Screen::Height() - static_cast<int>(r.y); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x) {
                changed += english.Pixel(x, y) != russian.Pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(changed, 100) << label << " looks the same in English and in Russian";
    }
}

} // namespace
