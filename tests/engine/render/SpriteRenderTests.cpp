/*
 * Renders sprites through a camera into a small bitmap and checks facing, picture orientation,
 * material fills, depth order and culling by reading single pixels. The fixture builds driver,
 * scene, camera, sprite library and renderer in that order, and tests add sprites and call Render.
 * One bitmap is reused for all renders of a test, so Drawn and the pixel reads refer to the latest
 * one. The sample points follow from the 60 degree view, so moving the camera or changing the
 * bitmap size shifts what they hit.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/engine/render/RenderTestSupport.h"

namespace {

using Engine::Bitmap;
using Engine::Color;
using Engine::Rgba8;
using Engine::Vector3;
using RenderTests::Describe;
using RenderTests::FixtureResources;

constexpr int Size = 64;
constexpr Color Background{0.1f, 0.2f, 0.3f, 1.0f};
constexpr Color Red{1.0f, 0.0f, 0.0f};
constexpr Color Blue{0.0f, 0.0f, 1.0f};

// A camera at the origin looking along +z; a 60 degree view shows about ±2.9 units at z = 5.
class SpriteRender : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;
    // Members are initialised in this order and depend on it: the scene comes from the driver,
    // MakeCamera uses the scene, and the renderer takes the sprite library.
    Engine::Scene& scene = driver.Scenes().CreateScene("Sprites");
    Engine::Camera& camera = MakeCamera();
    Engine::SpriteLibrary sprites;
    Engine::WorldRenderer renderer{sprites};
    Bitmap image{Size, Size};

    Engine::Camera& MakeCamera() {
        auto& c = scene.CreateNode("Camera").AddComponent<Engine::Camera>();
        c.SetBackgroundColor(Background);
        return c;
    }

    // The default 4 by 4 quad at z = 5 fills 4 / 5.77 of the view, about 44 of 64 pixels, so it
    // covers roughly columns and rows 10 to 54.
    Engine::SpriteRenderer& AddSprite(Color color, Vector3 position, Vector3 scale = {4.0f, 4.0f, 1.0f}) {
        Engine::Node& node = scene.CreateNode("Sprite");
        node.SetLocalPosition(position);
        node.SetLocalScale(scale);
        auto& sprite = node.AddComponent<Engine::SpriteRenderer>();
        sprite.SetColor(color);
        return sprite;
    }

    // Returns the shared bitmap by reference. A caller that wants to compare two renders must copy
    // the first, as the next call overwrites it.
    Bitmap& Render() {
        renderer.Render(image);
        return image;
    }

    // Means "differs from the background", so a sprite in exactly the background colour would
    // count as not drawn.
    bool Drawn(int x, int y) const { return image.Pixel(x, y) != Rgba8::FromColor(Background); }
};

TEST_F(SpriteRender, QuadIsUnlitInItsColourFromBothSidesAndLeavesTheRestAlone) {
    // At this size the quad covers about pixels 21 to 43, which leaves the corner free.
    auto& sprite = AddSprite(Red, {0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 1.0f});
    for (const float turn : {0.0f, 180.0f}) {
        sprite.GetNode().SetLocalEulerAngles({0.0f, turn, 0.0f});
        Render();
        EXPECT_EQ(image.Pixel(Size / 2, Size / 2), (Rgba8{255, 0, 0, 255}))
            << "turned " << turn << ": centre is " << Describe(image.Pixel(Size / 2, Size / 2));
        EXPECT_FALSE(Drawn(0, 0)) << "turned " << turn << ": the corner was drawn on";
        EXPECT_EQ(renderer.SpritesDrawn(), 1u);
    }
    sprite.SetEnabled(false);
    Render();
    EXPECT_EQ(renderer.SpritesDrawn(), 0u) << "a disabled sprite is not drawn";
    EXPECT_FALSE(Drawn(Size / 2, Size / 2));
}

TEST_F(SpriteRender, PictureShowsUprightWithItsTopLeftAtTheTopLeft) {
    FixtureResources resources;
    auto& sprite = AddSprite(Color::White(), {0.0f, 0.0f, 5.0f});
    sprite.SetSprite("Sprites/Quadrants");
    Render();
    // Pixels 16 and 48 both lie inside the quad, in different quadrants of the picture and away
    // from the seam between them at 32.
    const int quarter = Size / 4;
    const int threeQuarters = 3 * Size / 4;
    EXPECT_EQ(image.Pixel(quarter, quarter), FixtureResources::Red) << Describe(image.Pixel(quarter, quarter));
    EXPECT_EQ(image.Pixel(threeQuarters, quarter), FixtureResources::Green);
    EXPECT_EQ(image.Pixel(quarter, threeQuarters), FixtureResources::Blue);
    EXPECT_EQ(image.Pixel(threeQuarters, threeQuarters), FixtureResources::White);
}

TEST_F(SpriteRender, MaterialFillsHideThePartPastTheFillPointOrOutsideTheArc) {
    struct Point {
        int X;
        int Y;
    };
    struct Case {
        const char* Name;
        float FillPoint;
        float Direction;
        float Arc;
        Point Shown;
        Point Hidden;
    };
    // The quad covers the middle of the picture; quarter points sit well inside it.
    const int a = 24;
    // A 40 % fill of the 44 pixel quad is about 18 pixels: from the left it ends near column 27,
    // from the right near column 37. So 24 and 40 fall on opposite sides of either cut.
    const int b = 40;
    const int m = Size / 2;
    const Case cases[] = {
        {"left to right, 40%", 0.4f, 0.0f, 360.0f, {a, m}, {b, m}},
        {"right to left, 40%", 0.4f, 1.0f, 360.0f, {b, m}, {a, m}},
        {"bottom to top, 40%", 0.4f, 2.0f, 360.0f, {m, b}, {m, a}},
        {"top to bottom, 40%", 0.4f, 3.0f, 360.0f, {m, a}, {m, b}},
        {"arc of 90 degrees from the top, clockwise", 1.0f, 0.0f, 90.0f, {b, a}, {a, a}},
        {"arc of 270 degrees", 1.0f, 0.0f, 270.0f, {a, b}, {a, a}},
        {"nothing filled", 0.0f, 0.0f, 360.0f, {-1, -1}, {m, m}},
        {"no arc", 1.0f, 0.0f, 0.0f, {-1, -1}, {m, m}},
    };
    auto& sprite = AddSprite(Red, {0.0f, 0.0f, 5.0f});
    for (const Case& c : cases) {
        // All three values are set for each case because the sprite is reused; one left out would
        // carry over from the case before.
        sprite.SetFloat("_FillPoint", c.FillPoint);
        sprite.SetFloat("_FillDirection", c.Direction);
        sprite.SetFloat("_Arc2", c.Arc);
        Render();
        // A shown point of -1 marks the cases in which nothing should be visible.
        if (c.Shown.X >= 0) {
            EXPECT_TRUE(Drawn(c.Shown.X, c.Shown.Y))
                << c.Name << ": (" << c.Shown.X << ", " << c.Shown.Y << ") should show";
        }
        EXPECT_FALSE(Drawn(c.Hidden.X, c.Hidden.Y))
            << c.Name << ": (" << c.Hidden.X << ", " << c.Hidden.Y << ") should be hidden";
    }
}

TEST_F(SpriteRender, ShapesInFrontHideSpritesAndSpritesBlendFarToNear) {
    Engine::Node& boxNode = scene.CreateNode("Box");
    boxNode.SetLocalPosition({0.0f, 0.0f, 7.0f});
    boxNode.SetLocalScale({2.0f, 2.0f, 2.0f});
    boxNode.AddComponent<Engine::ShapeRenderer>(Engine::Shape::Box, Blue);
    // Enabled before the far one, so only the sorting can put it on top.
    AddSprite({1.0f, 1.0f, 1.0f, 0.5f}, {0.0f, 0.0f, 4.0f}, {0.5f, 0.5f, 1.0f});
    // The box's front face is at z = 6, so this sprite at z = 5 is in front of it. It reaches
    // about 5.5 pixels from the centre and the box about 9, so the sample 6 pixels out lands on
    // the box alone.
    AddSprite(Red, {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f});
    // Twelve units across is more than the roughly 10.4 units visible at z = 9, so this sprite
    // fills the view wherever the box does not hide it.
    AddSprite({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 9.0f}, {12.0f, 12.0f, 1.0f});
    Render();
    // Centre: the near half-white sprite over the red one; the red one is in front of the box.
    EXPECT_TRUE(RenderTests::Near(image.Pixel(Size / 2, Size / 2), {255, 128, 128, 255}, 1))
        << "half white over red, drawn far to near";
    // Beside the sprites but on the box: the big green sprite behind the box is hidden.
    const Rgba8 box = Rgba8::FromColor(Engine::WorldRenderer::Shade(Blue, -Vector3::Forward()));
    EXPECT_EQ(image.Pixel(Size / 2 + 6, Size / 2 + 6), box) << Describe(image.Pixel(Size / 2 + 6, Size / 2 + 6));
    // Out beyond the box the far sprite shows.
    EXPECT_EQ(image.Pixel(2, 2), (Rgba8{0, 255, 0, 255})) << Describe(image.Pixel(2, 2));
}

TEST_F(SpriteRender, SpritesOutOfViewAreSkippedAndRendersRepeatByteForByte) {
    AddSprite(Red, {0.0f, 0.0f, -5.0f});
    // At z = 5 the view ends near x = 2.9, far short of 40.
    AddSprite(Red, {40.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f});
    AddSprite(Red, {0.0f, 0.0f, 5000.0f});
    Render();
    EXPECT_EQ(renderer.SpritesDrawn(), 0u) << "sprites behind, beside and beyond the view cost nothing";

    // A quad that reaches behind the camera still shows its front part.
    auto& floor = AddSprite({0.5f, 0.5f, 0.5f}, {0.0f, -1.0f, 5.0f}, {4.0f, 20.0f, 1.0f});
    // Laid flat, its height of 20 becomes depth: it runs from z = -5 to z = 15 one unit below the
    // camera, so it crosses the camera's plane and must be cut there.
    floor.GetNode().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // A copy, not a reference. Bound to the shared bitmap, the last check would compare the image
    // with itself.
    const Bitmap first = Render();
    EXPECT_TRUE(Drawn(Size / 2, Size - 2)) << "the floor in front of the camera should show";
    EXPECT_FALSE(Drawn(Size / 2, 2)) << "the floor is below the horizon";
    EXPECT_EQ(Render(), first) << "the same scene should render the same bytes";
}

} // namespace
