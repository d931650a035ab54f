/*
 * Feeds hand-made draw commands to the UI renderer and checks the pixels: coverage, blending,
 * fills, sprites, clips, text and gradients; a last test goes from real canvases to a bitmap.
 * Tests add commands to the fixture's list, and Draw repaints the background and runs the list at
 * a given scale. The list survives a Draw, so a test with several cases clears it between them.
 * Command rectangles count y up from the bottom, while pixel reads count rows down from the top,
 * so a rectangle at y 0 appears in the last rows.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextGradients.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/render/UiRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/engine/render/RenderTestSupport.h"

namespace {

using Engine::Color;
using Engine::DrawCommand;
using Engine::Image;
using Engine::Rgba8;
using Engine::UiRect;
using Kind = Engine::DrawCommand::Kind;
using RenderTests::Describe;
using RenderTests::FixtureResources;
using RenderTests::Near;

// At 100 pixels a side, and scale 1, a fill amount of 0.25 ends exactly at pixel 25.
constexpr int Size = 100;
// Opaque, with a blue part that no test colour reproduces, so that drawn pixels can be told apart
// and blending with it can be measured.
constexpr Rgba8 Background{0, 0, 64, 255};
constexpr Color Red{1.0f, 0.0f, 0.0f};

DrawCommand Rectangle(UiRect rect, Color tint) {
    DrawCommand command;
    command.Type = Kind::FilledRect;
    command.Rect = rect;
    command.Tint = tint;
    return command;
}

// The rectangle matters for a push; pops are built with the empty default.
DrawCommand Clip(Kind kind, UiRect rect = {}) {
    DrawCommand command;
    command.Type = kind;
    command.Rect = rect;
    return command;
}

class UiRender : public ::testing::Test {
protected:
    // Declared before the renderer, which is constructed with it. The fonts come from the shared
    // library instead, so they are reused between tests.
    Engine::SpriteLibrary sprites;
    Engine::UiRenderer renderer{Engine::FontLibrary::Shared(), sprites};
    Engine::DrawList list;
    Engine::Bitmap image{Size, Size, Background};

    // Refilling first means that two calls in a row give the same picture rather than a build-up.
    // Tests that want to draw over an earlier result call the renderer directly.
    Engine::Bitmap& Draw(float scale = 1.0f) {
        image.Fill(Background);
        renderer.Draw(list, scale, image);
        return image;
    }

    bool Drawn(int x, int y) const { return image.Pixel(x, y) != Background; }
};

// The scales all map to the same pixels: at scale 2, x 5 and width 15 become 10 and 30, hence
// columns 10 to 39. In the last case the rectangle spans x 9.6 to 40.2; the centre of column 9 at
// 9.5 and that of column 40 at 40.5 are outside, so the columns stay the same.
TEST_F(UiRender, RectanglesCoverThePixelsWhoseCentresAreInsideWithCanvasYUp) {
    struct Case {
        const char* Name;
        float Scale;
        UiRect Rect;
    };
    // Both cover columns 10..39 and rows 40..79: canvas y 20..60 counts up from the bottom row.
    const Case cases[] = {
        {"scale 1", 1.0f, {10, 20, 30, 40}},
        {"scale 2", 2.0f, {5, 10, 15, 20}},
        {"scale 0.5", 0.5f, {20, 40, 60, 80}},
        {"edges off the pixel centres", 1.0f, {9.6f, 19.6f, 30.6f, 40.6f}},
    };
    for (const Case& c : cases) {
        list.Clear();
        list.Add(Rectangle(c.Rect, Red));
        Draw(c.Scale);
        const auto box = RenderTests::FindInk(image, Background);
        EXPECT_EQ(box.Left, 10) << c.Name;
        EXPECT_EQ(box.Right, 39) << c.Name;
        EXPECT_EQ(box.Top, 40) << c.Name;
        EXPECT_EQ(box.Bottom, 79) << c.Name;
        // The box alone would also fit a hollow shape; the count of 1200 rules out holes.
        EXPECT_EQ(box.Count, 30 * 40) << c.Name << ": the rectangle should be solid";
        EXPECT_EQ(image.Pixel(20, 50), (Rgba8{255, 0, 0, 255})) << c.Name << ": " << Describe(image.Pixel(20, 50));
    }
}

TEST_F(UiRender, TouchingRectanglesNeitherOverlapNorLeaveAGap) {
    // Half-transparent, so that a doubly drawn pixel would show.
    list.Add(Rectangle({0, 0, 33.3f, 100}, {1, 1, 1, 0.5f}));
    // The edges 33.3 and 66.7 fall between pixel centres, so the columns divide into 0 to 32, 33
    // to 66 and 67 to 99. Rounding outwards would cover a column twice, and rounding inwards would
    // leave one bare.
    list.Add(Rectangle({33.3f, 0, 33.4f, 100}, {1, 1, 1, 0.5f}));
    list.Add(Rectangle({66.7f, 0, 33.3f, 100}, {1, 1, 1, 0.5f}));
    Draw();
    // Any covered pixel can serve as the reference: a gap or a double cover changes the colour,
    // and the count then falls short of 10000.
    const Rgba8 once = image.Pixel(50, 50);
    EXPECT_EQ(RenderTests::CountPixels(image, once), Size * Size) << "every pixel should be covered exactly once";
}

TEST_F(UiRender, TintsBlendOverWhatIsThereWithStraightAlpha) {
    // The alpha is exactly 128 of 255. Red becomes 128, and the background's blue keeps 127 / 255
    // of 64, which rounds to 32.
    list.Add(Rectangle({0, 0, 100, 100}, {1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    Draw();
    EXPECT_EQ(image.Pixel(50, 50), (Rgba8{128, 0, 32, 255}))
        << "half red over opaque dark blue is " << Describe(image.Pixel(50, 50));

    // Over a transparent target the colour stays itself and only the alpha builds up.
    image.Fill({});
    // Calls the renderer directly, since the fixture's Draw would put the opaque background back.
    renderer.Draw(list, 1.0f, image);
    EXPECT_EQ(image.Pixel(50, 50), (Rgba8{255, 0, 0, 128})) << Describe(image.Pixel(50, 50));
    // Drawn over the first pass: 128 + 128 * 127 / 255 gives an alpha of about 192.
    renderer.Draw(list, 1.0f, image);
    EXPECT_TRUE(Near(image.Pixel(50, 50), Rgba8{255, 0, 0, 192}, 1)) << "two half covers make three quarters";
}

TEST_F(UiRender, FillsShowOnlyTheirPartFromTheirOrigin) {
    using Method = Image::FillMethod;
    // The point (0, 0) stands for an unused entry, which is what missing initialisers give. The
    // loop skips it, so the top left pixel cannot be used as a sample.
    struct Point {
        int X;
        int Y; // bitmap row: 0 is the top
    };
    struct Case {
        const char* Name;
        Image::Type Type;
        Method FillMethod;
        int Origin;
        bool Clockwise;
        float Amount;
        Point Shown[2];
        Point Hidden[2];
        // The part of the whole image that should be painted. It catches a fill that gets the
        // sample points right but has the wrong size.
        float ShownShare;
    };
    const Image::Type F = Image::Type::Filled;
    // Points sit just either side of the cut where possible: a left quarter ends at 25, so column
    // 24 is filled and 26 is empty. Vertical cases use bitmap rows, so a fill from the bottom
    // shows at row 95. A radial quarter from the top covers the top right quadrant when clockwise
    // and the top left one when not.
    const Case cases[] = {
        {"left quarter",
         F,
         Method::Horizontal,
         Image::OriginLeft,
         true,
         0.25f,
         {{5, 50}, {24, 10}},
         {{26, 50}, {90, 50}},
         0.25f},
        {"right quarter",
         F,
         Method::Horizontal,
         Image::OriginRight,
         true,
         0.25f,
         {{95, 50}, {76, 90}},
         {{74, 50}, {10, 50}},
         0.25f},
        {"bottom quarter",
         F,
         Method::Vertical,
         Image::OriginBottom,
         true,
         0.25f,
         {{50, 95}, {10, 76}},
         {{50, 74}, {50, 10}},
         0.25f},
        {"top quarter",
         F,
         Method::Vertical,
         Image::OriginTop,
         true,
         0.25f,
         {{50, 5}, {90, 24}},
         {{50, 26}, {50, 90}},
         0.25f},
        {"radial from the top, clockwise",
         F,
         Method::Radial360,
         Image::Origin360Top,
         true,
         0.25f,
         {{75, 25}, {55, 5}},
         {{25, 25}, {75, 75}},
         0.25f},
        {"radial from the top, counter-clockwise",
         F,
         Method::Radial360,
         Image::Origin360Top,
         false,
         0.25f,
         {{25, 25}, {45, 5}},
         {{75, 25}, {25, 75}},
         0.25f},
        {"radial from the bottom, clockwise",
         F,
         Method::Radial360,
         Image::Origin360Bottom,
         true,
         0.25f,
         {{25, 75}, {45, 95}},
         {{75, 75}, {25, 25}},
         0.25f},
        {"radial from the right, clockwise",
         F,
         Method::Radial360,
         Image::Origin360Right,
         true,
         0.25f,
         {{75, 75}, {95, 55}},
         {{75, 25}, {25, 75}},
         0.25f},
        {"radial from the left, clockwise",
         F,
         Method::Radial360,
         Image::Origin360Left,
         true,
         0.25f,
         {{25, 25}, {5, 45}},
         {{25, 75}, {75, 25}},
         0.25f},
        {"radial three quarters",
         F,
         Method::Radial360,
         Image::Origin360Top,
         true,
         0.75f,
         {{75, 75}, {25, 75}},
         {{25, 25}, {45, 5}},
         0.75f},
        {"radial full", F, Method::Radial360, Image::Origin360Top, true, 1.0f, {{25, 25}, {75, 75}}, {}, 1.0f},
        {"nothing filled", F, Method::Horizontal, Image::OriginLeft, true, 0.0f, {}, {{1, 50}, {50, 50}}, 0.0f},
        {"a simple image ignores its fill",
         Image::Type::Simple,
         Method::Horizontal,
         Image::OriginLeft,
         true,
         0.25f,
         {{5, 50}, {95, 50}},
         {},
         1.0f},
    };
    for (const Case& c : cases) {
        DrawCommand command = Rectangle({0, 0, 100, 100}, Red);
        command.FillType = c.Type;
        command.Method = c.FillMethod;
        command.FillOrigin = c.Origin;
        command.FillClockwise = c.Clockwise;
        command.FillAmount = c.Amount;
        // The command is added anew for each case; without the clear, the fills of earlier cases
        // would still be painted.
        list.Clear();
        list.Add(command);
        Draw();
        for (const Point& p : c.Shown) {
            if (p.X != 0 || p.Y != 0) {
                EXPECT_TRUE(Drawn(p.X, p.Y)) << c.Name << ": (" << p.X << ", " << p.Y << ") should be filled";
            }
        }
        for (const Point& p : c.Hidden) {
            if (p.X != 0 || p.Y != 0) {
                EXPECT_FALSE(Drawn(p.X, p.Y)) << c.Name << ": (" << p.X << ", " << p.Y << ") should be empty";
            }
        }
        // The tolerance of 0.01 is 100 pixels, which leaves room for how pixels along a radial
        // edge are counted.
        const float share = static_cast<float>(RenderTests::FindInk(image, Background).Count) / (Size * Size);
        EXPECT_NEAR(share, c.ShownShare, 0.01f) << c.Name << ": wrong share of the rectangle filled";
    }
}

TEST_F(UiRender, SpritesStretchOverTheirRectangleTintedAndALinearFillCutsWithoutSquashing) {
    // Points the resource root at the known four-colour picture for as long as it lives, so it has
    // to exist before the first Draw looks the sprite up.
    FixtureResources resources;
    DrawCommand command = Rectangle({0, 0, 100, 100}, Color::White());
    command.Type = Kind::Image;
    command.Sprite = "Sprites/Quadrants";
    list.Add(command);
    Draw();
    // The picture's top row is at the top of the rectangle.
    EXPECT_EQ(image.Pixel(25, 25), FixtureResources::Red) << Describe(image.Pixel(25, 25));
    EXPECT_EQ(image.Pixel(75, 25), FixtureResources::Green) << Describe(image.Pixel(75, 25));
    EXPECT_EQ(image.Pixel(25, 75), FixtureResources::Blue) << Describe(image.Pixel(25, 75));
    EXPECT_EQ(image.Pixel(75, 75), FixtureResources::White) << Describe(image.Pixel(75, 75));

    // A copy of the full picture, needed because the next Draw overwrites the bitmap.
    const Engine::Bitmap whole = image;
    list.Clear();
    command.FillType = Image::Type::Filled;
    command.Method = Image::FillMethod::Horizontal;
    // Half a fill must show the left half of the picture unchanged. If the sprite were squeezed
    // into the filled part, the green quadrant would start at column 25 and differ from the copy.
    command.FillAmount = 0.5f;
    list.Add(command);
    Draw();
    // Steps of 7 visit columns 49 and 56, the nearest ones on this grid to the cut at 50.
    for (int y = 0; y < Size; y += 7) {
        for (int x = 0; x < Size; x += 7) {
            const Rgba8 expected = x < 50 ? whole.Pixel(x, y) : Background;
            // Asserting ends the test at the first wrong pixel instead of reporting a long run of
            // them.
            ASSERT_EQ(image.Pixel(x, y), expected) << "(" << x << ", " << y << ") is " << Describe(image.Pixel(x, y));
        }
    }

    list.Clear();
    // Undoes the fill set above; with it still on, the pixel read below would be background.
    command.FillType = Image::Type::Simple;
    command.Tint = {0.5f, 1.0f, 1.0f, 1.0f};
    list.Add(command);
    Draw();
    // This quadrant of the sprite is white, so the pixel shows the tint itself: 0.5 * 255 rounds
    // to 128.
    EXPECT_EQ(image.Pixel(75, 75), (Rgba8{128, 255, 255, 255}))
        << "the tint multiplies the sprite: " << Describe(image.Pixel(75, 75));
}

TEST_F(UiRender, SpriteWithoutAPictureIsATintedRectangleAndWarnsOnceNamingThePath) {
    FixtureResources resources;
    Engine::LogCapture log;
    DrawCommand command = Rectangle({0, 0, 50, 50}, Red);
    command.Type = Kind::Image;
    command.Sprite = "Sprites/NotDrawnYet";
    list.Add(command);
    Draw();
    // The second draw looks for the same missing sprite again and must not add a warning.
    Draw();
    // The rectangle is the lower left quarter, rows 50 to 99, and this is its middle.
    EXPECT_EQ(image.Pixel(25, 75), (Rgba8{255, 0, 0, 255}))
        << "a missing sprite should draw its tint: " << Describe(image.Pixel(25, 75));
    ASSERT_EQ(log.Warnings().size(), 1u) << "one warning for a missing sprite, however often it is drawn";
    EXPECT_NE(log.Warnings()[0].find("Sprites/NotDrawnYet"), std::string::npos) << log.Warnings()[0];
}

// Pushed clips nest, and each pop brings back the one before. The commands run strictly in list
// order, so the position of a push or pop decides which rectangles it affects.
TEST_F(UiRender, ClipsCutDrawingUntilTheirPopAndUnmatchedPopsAreHarmless) {
    list.Add(Clip(Kind::PushClip, {0, 0, 50, 100}));
    list.Add(Clip(Kind::PushClip, {0, 50, 50, 50}));
    list.Add(Rectangle({0, 0, 100, 100}, Red));
    list.Add(Clip(Kind::PopClip));
    list.Add(Rectangle({0, 0, 100, 100}, {0, 1, 0}));
    list.Add(Clip(Kind::PopClip));
    // This pop has no push to match. The white rectangle after it must still be drawn in full,
    // which shows that the surplus pop leaves drawing unclipped.
    list.Add(Clip(Kind::PopClip));
    list.Add(Rectangle({90, 0, 10, 10}, {1, 1, 1}));
    Draw();
    // The inner clip is the top-left quarter: the red was drawn there and then painted green
    // under the outer clip (the left half); the white corner was drawn with no clip at all.
    EXPECT_EQ(RenderTests::CountPixels(image, {0, 255, 0, 255}), 50 * 100) << "the green fills the left half";
    // A red rectangle that escaped the clips would stay visible in the right half, which the green
    // does not reach.
    EXPECT_EQ(RenderTests::CountPixels(image, {255, 0, 0, 255}), 0) << "the red was fully covered";
    EXPECT_EQ(RenderTests::CountPixels(image, {255, 255, 255, 255}), 10 * 10) << "the white corner was clipped";
    EXPECT_EQ(image.Pixel(75, 50), Background);
}

TEST_F(UiRender, TextSitsInItsRectangleByAlignmentOnWholePixels) {
    using Engine::TextAnchor;
    struct Case {
        TextAnchor Alignment;
        const char* Name;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, "upper left"},       {TextAnchor::UpperCenter, "upper centre"},
        {TextAnchor::UpperRight, "upper right"},     {TextAnchor::MiddleLeft, "middle left"},
        {TextAnchor::MiddleCenter, "middle centre"}, {TextAnchor::MiddleRight, "middle right"},
        {TextAnchor::LowerLeft, "lower left"},       {TextAnchor::LowerCenter, "lower centre"},
        {TextAnchor::LowerRight, "lower right"},
    };
    // Measured with the renderer's own fonts, so the expected place and the drawn text rest on the
    // same metrics.
    Engine::FontLibrary& fonts = renderer.Fonts();
    const int pixelSize = 20;
    const int runWidth = fonts.Line("Hallo", pixelSize).Width;
    const int lineHeight = fonts.LineHeight(pixelSize);
    // Rows 10..89 and columns 10..89.
    const UiRect rect{10, 10, 80, 80};
    for (const Case& c : cases) {
        DrawCommand command;
        command.Type = Kind::Text;
        command.Rect = rect;
        command.Tint = Color::White();
        command.Text = "Hallo";
        command.FontSize = static_cast<float>(pixelSize);
        command.Alignment = c.Alignment;
        list.Clear();
        list.Add(command);
        Draw();
        const auto ink = RenderTests::FindInk(image, Background);
        ASSERT_FALSE(ink.Empty()) << c.Name << ": no text drawn";
        // The space left over is shared out by the alignment's fraction and rounded to a whole
        // pixel. With a run 41 wide, 39 pixels remain; at a fraction of 0.5 that is 19.5, rounded
        // to 20, so the text starts at column 30.
        const int left =
            10 +
            static_cast<int>(std::lround(static_cast<float>(80 - runWidth) * Engine::HorizontalFraction(c.Alignment)));
        const int top =
            10 +
            static_cast<int>(std::lround(static_cast<float>(80 - lineHeight) * Engine::VerticalFraction(c.Alignment)));
        EXPECT_GE(ink.Left, left) << c.Name;
        EXPECT_LE(ink.Right, left + runWidth - 1) << c.Name;
        // Adds the empty columns on both sides of the ink. Glyphs may stand a little in from the
        // ends of their run, so a few pixels are allowed, but not a run measured much too wide.
        EXPECT_LE(ink.Left - left + (left + runWidth - 1 - ink.Right), 6) << c.Name << ": the ink should fill its run";
        // Vertically the ink only has to stay within the line, since the letters need not fill its
        // height.
        EXPECT_GE(ink.Top, top) << c.Name;
        EXPECT_LE(ink.Bottom, top + lineHeight - 1) << c.Name;
        // Checked against the rectangle itself, without the computed position, so an error in that
        // sum cannot hide text that spills out.
        EXPECT_GE(ink.Left, 10) << c.Name << ": text left its rectangle";
        EXPECT_LE(ink.Right, 89) << c.Name << ": text left its rectangle";
        EXPECT_GE(ink.Top, 10) << c.Name << ": text left its rectangle";
        EXPECT_LE(ink.Bottom, 89) << c.Name << ": text left its rectangle";
    }
}

TEST_F(UiRender, LinesStackByTheLineSpacingAndAlignOneByOne) {
    DrawCommand command;
    command.Type = Kind::Text;
    command.Rect = {0, 0, 100, 100};
    command.Tint = Color::White();
    command.Text = "I\nIIIII";
    command.FontSize = 16.0f;
    command.Alignment = Engine::TextAnchor::UpperRight;
    list.Add(command);
    Draw();
    Engine::FontLibrary& fonts = renderer.Fonts();
    const int spacing = fonts.LineSpacing(16);
    // The text starts at the top of the image, so the first line lies in the rows above one
    // spacing and the second in the band below it. Searching each band on its own keeps the two
    // lines' ink apart.
    const auto first = RenderTests::FindInk(image, Background, 0, 0, Size, spacing);
    const auto second = RenderTests::FindInk(image, Background, 0, spacing, Size, 2 * spacing);
    ASSERT_FALSE(first.Empty());
    ASSERT_FALSE(second.Empty()) << "the second line should start one line spacing down";
    EXPECT_NEAR(first.Right, second.Right, 1) << "right-aligned lines end together";
    // Four more letters push the left end outwards. Aligning the block as a whole instead of line
    // by line would move the short line's right end away from the long one's.
    EXPECT_LT(second.Left, first.Left - 10) << "the longer line reaches further left";
}

TEST_F(UiRender, GradientPresetsShadeEachLineFromTopToBottomTimesTheTint) {
    // A full block glyph gives a solid area whose top and bottom rows show the two colours.
    const Engine::TextGradient* gold = Engine::TextGradients::Find("Gold");
    // An unknown preset falls back to the plain tint, so without this check a missing "Gold" would
    // surface further down as a puzzling colour mismatch.
    ASSERT_NE(gold, nullptr);
    DrawCommand command;
    command.Type = Kind::Text;
    command.Rect = {0, 0, 100, 100};
    command.Tint = Color::White();
    command.Text = "\u2588";
    command.FontSize = 48.0f;
    command.GradientPreset = "Gold";
    command.Alignment = Engine::TextAnchor::MiddleCenter;
    list.Add(command);
    Draw();
    const auto block = RenderTests::FindInk(image, Background);
    // A height over 30 rows keeps the two sample rows far enough apart to show different parts of
    // the gradient.
    ASSERT_GT(block.Bottom - block.Top, 30) << "the block glyph should be tall";
    const int x = (block.Left + block.Right) / 2;
    // One row in from the edge, where a partly covered row could mix in the background.
    const Rgba8 top = image.Pixel(x, block.Top + 1);
    const Rgba8 bottom = image.Pixel(x, block.Bottom - 1);
    EXPECT_GT(top.b, bottom.b + 40) << "gold is pale at the top and deep at the bottom: top " << Describe(top)
                                    << ", bottom " << Describe(bottom);
    EXPECT_GT(top.g, bottom.g + 40) << Describe(top) << " vs " << Describe(bottom);

    list.Clear();
    command.Tint = {0.5f, 0.5f, 0.5f, 1.0f};
    list.Add(command);
    Draw();
    // The sample point comes from the first draw. It still fits, because only the tint has changed
    // and the glyph stays in place.
    const Rgba8 dimmed = image.Pixel(x, block.Top + 1);
    EXPECT_NEAR(dimmed.r, top.r / 2, 2) << "the tint multiplies the gradient: " << Describe(dimmed);
    EXPECT_NEAR(dimmed.g, top.g / 2, 2) << Describe(dimmed);
}

TEST_F(UiRender, UnknownGradientPresetDrawsTheTintAndWarnsOnce) {
    Engine::LogCapture log;
    DrawCommand command;
    command.Type = Kind::Text;
    command.Rect = {0, 0, 100, 100};
    command.Tint = Red;
    command.Text = "\u2588";
    command.FontSize = 40.0f;
    command.GradientPreset = "Plaid";
    command.Alignment = Engine::TextAnchor::MiddleCenter;
    list.Add(command);
    Draw();
    // Repeats the lookup of the unknown name; the count below must stay at one.
    Draw();
    EXPECT_EQ(image.Pixel(50, 50), (Rgba8{255, 0, 0, 255})) << Describe(image.Pixel(50, 50));
    ASSERT_EQ(log.Warnings().size(), 1u) << "one warning per unknown preset";
    EXPECT_NE(log.Warnings()[0].find("'Plaid'"), std::string::npos) << log.Warnings()[0];
}

TEST(RenderCanvases, DrawsEveryEnabledCanvasAtTheTargetsSizeAndScale) {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Ui");
    // The return type is spelled out because plain deduction would drop the reference and try to
    // return a copy of the canvas.
    const auto makeCanvas = [&](const char* name, Color color) -> Engine::Canvas& {
        Engine::Node& node = scene.CreateNode(name);
        node.AddComponent<Engine::RectTransform>();
        auto& canvas = node.AddComponent<Engine::Canvas>();
        canvas.SetReferenceResolution({1080.0f, 1920.0f});
        Engine::Node& child = node.CreateChild("Image");
        auto& rect = child.AddComponent<Engine::RectTransform>();
        // Anchors and pivot in the lower left corner make the position and size below plain canvas
        // units: the image covers 100 to 300 both ways.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({100, 100});
        rect.SetSizeDelta({200, 200});
        child.AddComponent<Engine::Image>().SetColor(color);
        return canvas;
    };
    Engine::Canvas& shown = makeCanvas("Shown", {0, 1, 0});
    Engine::Canvas& hidden = makeCanvas("Hidden", {1, 0, 0});
    // Its image covers the same area as the green one, so if it were drawn it would show up as red
    // in the colour check.
    hidden.SetEnabled(false);

    // Half the reference size: half a pixel per canvas unit.
    Engine::Bitmap image(540, 960, Background);
    // Is given nothing but the target: it finds the canvases itself and takes the size from the
    // bitmap.
    Engine::RenderCanvases(image);
    EXPECT_EQ(shown.ScreenSize(), (Engine::Vector2{540.0f, 960.0f})) << "the canvas should take the target's size";
    const auto ink = RenderTests::FindInk(image, Background);
    // The scale is 540 / 1080 = 0.5, and 960 / 1920 gives the same, so 100 to 300 becomes pixels
    // 50 to 150 and the last column is 149.
    EXPECT_EQ(ink.Left, 50);
    EXPECT_EQ(ink.Right, 149);
    // Counted from the bottom the image reaches up to 150, so its top row is 960 - 150 = 810 and
    // its lowest is 909.
    EXPECT_EQ(ink.Top, 960 - 150);
    EXPECT_EQ(ink.Bottom, 960 - 50 - 1);
    EXPECT_EQ(image.Pixel(100, 860), (Rgba8{0, 255, 0, 255}))
        << "the disabled canvas drew: " << Describe(image.Pixel(100, 860));
    EXPECT_EQ(Engine::TtfTextMeasurer::Shared().ScaleFactor(), 0.5f)
        << "the font measurer should measure at the scale the canvas is drawn at";
    // The measurer is shared by the whole process and keeps the scale that rendering gave it.
    // Putting back 1 stops later tests from measuring text at half size.
    Engine::TtfTextMeasurer::Shared().SetScaleFactor(1.0f);
}

} // namespace
