/*
 * Builds one small scene with a world part and a canvas part, renders it to a bitmap and checks
 * chosen pixels, the extent of the text and the repeatability of the result. SetUp fills the scene
 * through the Add helpers and runs one frame; Render then draws the world and lays the canvases
 * over it, without a further step between renders. World pixels are read by bitmap coordinates
 * with rows counting down, while canvas pixels go through At, which flips y. The constants above
 * the fixture both place the elements and give the sample points, so changing one moves the
 * picture and the expectations together.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "engine/headless/HeadlessDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/engine/render/RenderTestSupport.h"

namespace {

using Engine::Bitmap;
using Engine::Color;
using Engine::Rgba8;
using Engine::UiRect;
using Engine::Vector3;
using RenderTests::Describe;

constexpr int Width = 360;
constexpr int Height = 640;
// As bytes this is about (140, 191, 235); the panel check compares against half of that blue,
// which is 117.
constexpr Color Sky{0.55f, 0.75f, 0.92f};
constexpr Color BoxRed{0.85f, 0.20f, 0.18f};
constexpr Color BoxGreen{0.25f, 0.70f, 0.30f};

// Canvas rects (one canvas unit per pixel: the reference resolution is the screenshot's size).
constexpr UiRect PanelRect{10, 10, 340, 250};
// The centre is (52, 212) and the half height 32, so the sample taken 20 units above the centre
// still lies on the image.
constexpr UiRect CoinRect{20, 180, 64, 64};
// Spans x 100 to 330. With BarFill at 0.6 the filled part is 138 wide and ends at x = 238.
constexpr UiRect BarRect{100, 196, 230, 32};
// The two text rectangles must stay apart, here y 110 to 160 and y 40 to 90, because the text test
// assigns each changed pixel to one of them.
constexpr UiRect RussianRect{20, 110, 320, 50};
constexpr UiRect TurkishRect{20, 40, 320, 50};
constexpr float BarFill = 0.6f;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string rather than an error, so callers have to check for that themselves.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A shop corner seen through a camera, with a heads-up panel over it: two boxes and a coin
// sprite in the world; a panel, a coin image, a progress bar and two lines of text on the canvas.
class Screenshot : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;
    // Initialised from the driver, so it has to stay declared after it.
    Engine::Scene& scene = driver.Scenes().CreateScene("Screenshot");
    // Set by SetUp and not owned here; the components belong to their nodes. They are kept so that
    // a test can switch the text off after a first render.
    Engine::Text* russian = nullptr;
    Engine::Text* turkish = nullptr;

    void SetUp() override {
        // The resource root is shared by the whole process, so it is set here and does not depend
        // on which test ran before.
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
        Engine::Node& cameraNode = scene.CreateNode("Camera");
        cameraNode.SetLocalPosition({0.0f, 2.0f, -2.0f});
        cameraNode.SetLocalEulerAngles({15.0f, 0.0f, 0.0f});
        cameraNode.AddComponent<Engine::Camera>().SetBackgroundColor(Sky);
        AddBox("Red shelf", BoxRed, {-1.4f, 1.0f, 6.0f}, {1.6f, 2.0f, 1.6f});
        AddBox("Green shelf", BoxGreen, {1.4f, 0.8f, 7.0f}, {1.6f, 1.6f, 1.6f});
        Engine::Node& coin = scene.CreateNode("Coin");
        coin.SetLocalPosition({0.0f, 2.6f, 5.0f});
        coin.SetLocalScale({0.8f, 0.8f, 1.0f});
        coin.AddComponent<Engine::SpriteRenderer>().SetSprite("Sprites/Coin");

        Engine::Node& canvasNode = scene.CreateNode("Canvas");
        canvasNode.AddComponent<Engine::RectTransform>();
        canvasNode.AddComponent<Engine::Canvas>().SetReferenceResolution({Width, Height});
        // The order of these calls matters: later siblings are painted over earlier ones. The
        // panel has to come first and the bar's back before its fill, or the exact bar colours
        // checked below would be covered.
        auto& panel = AddImage(canvasNode, "Panel", PanelRect, {0.1f, 0.1f, 0.15f, 0.8f});
        panel.SetSprite("Sprites/RoundedRect");
        AddImage(canvasNode, "Coin", CoinRect, Color::White()).SetSprite("Sprites/Coin");
        AddImage(canvasNode, "Bar back", BarRect, {0.3f, 0.3f, 0.3f});
        // Uses the same rectangle as the back. The fill amount does the cutting, so the back shows
        // through to the right of the cut.
        auto& bar = AddImage(canvasNode, "Bar fill", BarRect, {0.2f, 0.85f, 0.3f});
        bar.SetType(Engine::Image::Type::Filled);
        bar.SetFillMethod(Engine::Image::FillMethod::Horizontal);
        bar.SetFillOrigin(Engine::Image::OriginLeft);
        bar.SetFillAmount(BarFill);
        russian = &AddText(canvasNode, "Russian", RussianRect, "Магазин открыт!");
        turkish = &AddText(canvasNode, "Turkish", TurkishRect, "Kasa açık: İyi günler");
        turkish->SetGradientPreset("Gold");
        // Runs one frame after the whole tree exists, so that the frame sees all of the nodes made
        // above.
        driver.Step();
    }

    void AddBox(const char* name, Color color, Vector3 position, Vector3 scale) {
        Engine::Node& node = scene.CreateNode(name);
        node.SetLocalPosition(position);
        node.SetLocalScale(scale);
        node.AddComponent<Engine::ShapeRenderer>(Engine::Shape::Box, color);
    }

    // With both anchors and the pivot at the parent's lower left corner, the anchored position is
    // the rectangle's corner and the size delta is its full size. CoinRect therefore covers x 20
    // to 84 and y 180 to 244 on the canvas.
    static Engine::RectTransform& AddRect(Engine::Node& parent, const char* name, UiRect placed) {
        auto& rect = parent.CreateChild(name).AddComponent<Engine::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({placed.x, placed.y});
        rect.SetSizeDelta({placed.width, placed.height});
        return rect;
    }

    static Engine::Image& AddImage(Engine::Node& parent, const char* name, UiRect placed, Color color) {
        auto& image = AddRect(parent, name, placed).GetNode().AddComponent<Engine::Image>();
        image.SetColor(color);
        return image;
    }

    // Sets no colour, so the text keeps its default, which the text test expects to be white.
    static Engine::Text& AddText(Engine::Node& parent, const char* name, UiRect placed, const char* utf8) {
        auto& text = AddRect(parent, name, placed).GetNode().AddComponent<Engine::Text>();
        text.SetText(utf8);
        text.SetFontSize(30.0f);
        text.SetAlignment(Engine::TextAnchor::MiddleLeft);
        return text;
    }

    // The world goes first because the canvases blend over what the bitmap already holds. The
    // world renderer is new on each call, so a second render cannot lean on state kept in the
    // first one.
    static Bitmap Render() {
        Engine::WorldRenderer world;
        Bitmap frame(Width, Height);
        world.Render(frame);
        Engine::RenderCanvases(frame);
        return frame;
    }

    // A canvas point (y up) as a bitmap pixel (rows down).
    static Rgba8 At(const Bitmap& image, float x, float y) {
        // Canvas y 15 becomes row 640 - 1 - 15 = 624. Fractions are cut off, and the point has to
        // lie inside the bitmap since nothing is clamped here.
        return image.Pixel(static_cast<int>(x), Height - 1 - static_cast<int>(y));
    }
};

TEST_F(Screenshot, SceneWithBoxesImageFillBarAndCyrillicAndTurkishTextSavesAsPng) {
    TestSupport::TemporaryFolder folder("grocer-screenshot");
    const std::filesystem::path file = folder / "screenshot.png";
    // The checks below read the picture loaded back from disk, so they cover saving and loading as
    // well as drawing.
    Render().SavePng(file.string());
    const Bitmap shot = Bitmap::LoadPng(file.string());
    // Assertions rather than expectations, because the pixel reads that follow rely on this size.
    ASSERT_EQ(shot.Width(), Width);
    ASSERT_EQ(shot.Height(), Height);

    // World: each box is lit on the face that looks at the camera; the sky is left around them.
    const Vector3 towardsCamera = -Vector3::Forward();
    // Taken from the renderer's own shading and converted to bytes the same way, which is why the
    // box pixels can be compared exactly and follow any change of the lighting.
    const Rgba8 red = Rgba8::FromColor(Engine::WorldRenderer::Shade(BoxRed, towardsCamera));
    const Rgba8 green = Rgba8::FromColor(Engine::WorldRenderer::Shade(BoxGreen, towardsCamera));
    const Rgba8 sky = Rgba8::FromColor(Sky);
    EXPECT_EQ(shot.Pixel(95, 300), red) << "the red box's front is " << Describe(shot.Pixel(95, 300));
    EXPECT_EQ(shot.Pixel(270, 250), green) << "the green box's front is " << Describe(shot.Pixel(270, 250));
    EXPECT_EQ(shot.Pixel(180, 20), sky) << "the sky is " << Describe(shot.Pixel(180, 20));
    // The coin sprite floats between the boxes: gold, with more red than blue.
    const Rgba8 worldCoin = shot.Pixel(180, 100);
    EXPECT_GT(worldCoin.r, 200) << "world coin " << Describe(worldCoin);
    EXPECT_LT(worldCoin.b, 150) << "world coin " << Describe(worldCoin);

    // Canvas: the coin image, the bar filled to 60 % of its width, the panel dimming the world.
    const Rgba8 coin = At(shot, CoinRect.Center().x, CoinRect.Center().y + 20);
    EXPECT_GT(coin.r, 200) << "coin image " << Describe(coin);
    EXPECT_LT(coin.b, 150) << "coin image " << Describe(coin);
    const float barY = BarRect.Center().y;
    // Samples x = 100 + 230 * 0.3 = 169, left of the cut at 238. The fill is opaque, so its colour
    // arrives unchanged: 0.2, 0.85 and 0.3 times 255 round to 51, 217 and 77.
    EXPECT_EQ(At(shot, BarRect.x + BarRect.width * 0.3f, barY), (Rgba8{51, 217, 77, 255})) << "the filled part";
    // Samples x = 284, right of the cut, where the opaque grey back remains.
    EXPECT_EQ(At(shot, BarRect.x + BarRect.width * 0.8f, barY), (Rgba8{77, 77, 77, 255})) << "the empty part";
    // Canvas y 15 is inside the panel, which starts at 10, and below the Turkish line, which
    // starts at 40. At alpha 0.8 over sky the blue would be about 0.8 * 38 + 0.2 * 235 = 78, well
    // under 117.
    const Rgba8 panel = At(shot, 200, 15);
    EXPECT_LT(panel.b, sky.b / 2) << "the panel should darken the world: " << Describe(panel);
}

TEST_F(Screenshot, TextPixelsAreInsideTheTextRectanglesOnly) {
    // Has to be rendered before the two texts are disabled. Nothing else changes between the
    // renders, so a pixel that differs is a text pixel.
    const Bitmap withText = Render();
    russian->SetEnabled(false);
    turkish->SetEnabled(false);
    const Bitmap withoutText = Render();

    // Tests the pixel's centre in canvas units: row 0 lies at y 639.5 and row 639 at y 0.5.
    const auto inside = [](int x, int y, UiRect rect) {
        const float cx = static_cast<float>(x) + 0.5f;
        const float cy = static_cast<float>(Height - y) - 0.5f;
        return cx >= rect.x && cx <= rect.XMax() && cy >= rect.y && cy <= rect.YMax();
    };
    int russianPixels = 0;
    int turkishPixels = 0;
    int strayPixels = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (withText.Pixel(x, y) == withoutText.Pixel(x, y)) {
                continue;
            }
            if (inside(x, y, RussianRect)) {
                ++russianPixels;
            } else if (inside(x, y, TurkishRect)) {
                ++turkishPixels;
            } else {
                ++strayPixels;
            }
        }
    }
    EXPECT_GT(russianPixels, 800) << "the Cyrillic line should put plenty of pixels in its rectangle";
    EXPECT_GT(turkishPixels, 800) << "the Turkish line should put plenty of pixels in its rectangle";
    EXPECT_EQ(strayPixels, 0) << "text drew outside its rectangles";

    // The gold line is lighter at its top than at its bottom; the plain one is white throughout.
    const auto brightest = [&](UiRect rect, float fromTop) {
        // For the Turkish line, 0.35 from the top is y 72.5, cut to 72, which gives row 568; 0.62
        // gives row 581.
        const int row = Height - static_cast<int>(rect.YMax() - rect.height * fromTop);
        Rgba8 best{};
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.XMax()); ++x) {
            // Pixels on a glyph's edge mix with the dark panel. The brightest one in the row is
            // the best sign of the text's own colour.
            const Rgba8 p = withText.Pixel(x, row);
            if (p.r + p.g + p.b > best.r + best.g + best.b) {
                best = p;
            }
        }
        return best;
    };
    EXPECT_EQ(brightest(RussianRect, 0.5f), (Rgba8{255, 255, 255, 255})) << "plain text keeps its colour";
    const Rgba8 goldTop = brightest(TurkishRect, 0.35f);
    const Rgba8 goldBottom = brightest(TurkishRect, 0.62f);
    EXPECT_GT(goldTop.b, goldBottom.b + 20) << "gold top " << Describe(goldTop) << ", bottom " << Describe(goldBottom);
}

TEST_F(Screenshot, RendersAndPngFilesAreIdenticalRunToRun) {
    TestSupport::TemporaryFolder folder("grocer-screenshot");
    const Bitmap first = Render();
    const Bitmap second = Render();
    EXPECT_TRUE(first == second) << "two renders of one scene differ";
    first.SavePng((folder / "first.png").string());
    second.SavePng((folder / "second.png").string());
    const std::string firstBytes = ReadFile(folder / "first.png");
    // Without this, two files that could not be read would both give empty strings and pass as
    // identical.
    EXPECT_FALSE(firstBytes.empty());
    EXPECT_TRUE(firstBytes == ReadFile(folder / "second.png")) << "the PNG files differ";
}

} // namespace
