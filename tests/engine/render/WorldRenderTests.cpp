/*
 * Draws small scenes into a bitmap and checks the pixels, then checks that bitmaps survive a trip
 * through PNG files. The WorldRender fixture gives each test a fresh headless driver, scene,
 * camera and renderer; a test adds shapes, renders, and reads the shared image. Expected shape
 * colours come from WorldRenderer::Shade, so the tests fix where a shaded face lands, not the
 * numbers of the light. Tests that loop over cases destroy their shapes before the next round,
 * because whatever stays in the scene is drawn again.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Errors.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TemporaryFolder.h"

namespace {

using Engine::Bitmap;
using Engine::Color;
using Engine::Rgba8;
using Engine::Shape;
using Engine::Vector3;

// Row 19 in the test with the near and the far box is a plain number that suits 64 rows; it does
// not follow a change made here.
constexpr int Size = 64;
// Differs from black, so a frame cleared to the camera's background can be told from the opaque
// black expected when there is no camera.
constexpr Color Background{0.1f, 0.2f, 0.3f, 1.0f};
constexpr Color Red{1.0f, 0.0f, 0.0f};
constexpr Color Blue{0.0f, 0.0f, 1.0f};

// std::to_string writes the channels as numbers; an 8-bit channel streamed directly would come out
// as a character.
std::string Describe(Rgba8 p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ", " +
           std::to_string(p.a) + ")";
}

// Compares with Rgba8's ==, without tolerance, so a pixel of a slightly different shade is not
// counted. Comparing the result with Size * Size therefore demands that the whole image has that
// one colour.
int CountPixels(const Bitmap& image, Rgba8 color) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            count += image.Pixel(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

// A camera at the origin looking along +z, and shapes placed in front of it.
class WorldRender : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Render");
    // Members are initialised in the order they are declared, and MakeCamera uses scene, which in
    // turn needs driver. Moving this line above either of them would use an object before it
    // exists.
    Engine::Camera& camera = MakeCamera();
    Engine::WorldRenderer renderer;
    Bitmap image{Size, Size};

    // The debug drawing switch is static and outlives the fixture, so a test that turned it on
    // would otherwise leave it on for the next one.
    void TearDown() override { Engine::DebugDraw::SetEnabled(false); }

    Engine::Camera& MakeCamera() {
        auto& c = scene.CreateNode("Camera").AddComponent<Engine::Camera>();
        c.SetBackgroundColor(Background);
        return c;
    }

    // A box is one unit wide before scaling, so scale is its full size and half of it lies on
    // either side of position: z 2 with a z scale of 6 covers -1 to 5. Tests reach the node
    // through the returned component's GetNode to turn or destroy the shape.
    Engine::ShapeRenderer& AddShape(Shape shape, Color color, Vector3 position, Vector3 scale = Vector3::One()) {
        Engine::Node& node = scene.CreateNode("Shape");
        node.SetLocalPosition(position);
        node.SetLocalScale(scale);
        return node.AddComponent<Engine::ShapeRenderer>(shape, color);
    }

    // Returns a reference to the fixture's own image, which the next call draws over. A test that
    // compares two renders has to copy the first.
    Bitmap& Render() {
        EXPECT_TRUE(renderer.Render(image)) << "the test camera should be the main camera";
        return image;
    }

    Rgba8 Centre() const { return image.Pixel(Size / 2, Size / 2); }
    // The colour of a face square to the unrotated camera: the camera looks along +z, so the
    // normal of such a face points along -z.
    static Rgba8 Facing(Color color) {
        return Rgba8::FromColor(Engine::WorldRenderer::Shade(color, -Vector3::Forward()));
    }
};

TEST_F(WorldRender, BoxInFrontColoursTheCentreWithItsShadedColourAndLeavesTheCornersAlone) {
    AddShape(Shape::Box, Red, {0.0f, 0.0f, 5.0f});
    Render();

    const Rgba8 expected = Facing(Red);
    EXPECT_EQ(Centre(), expected) << "centre is " << Describe(Centre()) << ", the lit front face is "
                                  << Describe(expected);
    EXPECT_GT(expected.r, 0) << "the front face should get some light";
    EXPECT_LT(expected.r, 255) << "a face turned away from the light should be darker than its full colour";
    for (const auto& [x, y] : {std::pair{0, 0}, {Size - 1, 0}, {0, Size - 1}, {Size - 1, Size - 1}}) {
        EXPECT_EQ(image.Pixel(x, y), Rgba8::FromColor(Background)) << "corner (" << x << ", " << y << ") was drawn on";
    }
}

TEST_F(WorldRender, EveryShapeFacingTheCameraIsDrawnAroundItsCentre) {
    struct Case {
        const char* Name;
        Shape ShapeKind;
        Vector3 Euler;
    };
    // The cylinder and the disc are turned so that a round face looks at the camera.
    const Case cases[] = {
        {"box", Shape::Box, {0, 0, 0}},
        {"cylinder", Shape::Cylinder, {-90, 0, 0}},
        {"disc", Shape::Disc, {-90, 0, 0}},
    };
    for (const Case& c : cases) {
        auto& shape = AddShape(c.ShapeKind, Red, {0.0f, 0.0f, 4.0f});
        shape.GetNode().SetLocalEulerAngles(c.Euler);
        Render();
        EXPECT_EQ(Centre(), Facing(Red)) << c.Name << ": centre is " << Describe(Centre());
        EXPECT_EQ(image.Pixel(0, 0), Rgba8::FromColor(Background)) << c.Name << " reached the corner";
        // Without this the next shape would share the centre with the old one, and a shape that
        // failed to draw could pass unnoticed.
        Engine::DestroyImmediate(shape.GetNode());
    }
}

TEST_F(WorldRender, ShapesTheCameraCannotSeeDrawNothing) {
    struct Case {
        const char* Name;
        Vector3 Position;
        bool Enabled;
        bool Active;
    };
    const Case cases[] = {
        {"behind the camera", {0.0f, 0.0f, -5.0f}, true, true},
        {"beyond the far plane", {0.0f, 0.0f, 200.0f}, true, true},
        {"closer than the near plane", {0.0f, 0.0f, 0.05f}, true, true},
        {"disabled renderer", {0.0f, 0.0f, 5.0f}, false, true},
        {"inactive node", {0.0f, 0.0f, 5.0f}, true, false},
    };
    // The boxes are 0.5 on a side. The one centred at z 0.05 ends at 0.3, short of the near plane
    // at 0.6, and the one at z 200 begins at 199.75, past the far plane at 100. The last two cases
    // stand at z 5, well between the planes, so just the flag under test can hide them.
    camera.SetClipPlanes(0.6f, 100.0f);
    for (const Case& c : cases) {
        auto& shape = AddShape(Shape::Box, Red, c.Position, {0.5f, 0.5f, 0.5f});
        shape.SetEnabled(c.Enabled);
        shape.GetNode().SetActive(c.Active);
        Render();
        EXPECT_EQ(CountPixels(image, Rgba8::FromColor(Background)), Size * Size) << c.Name << " drew pixels";
        // The pixel count alone would miss a triangle that was drawn in the background's colour.
        EXPECT_EQ(renderer.TrianglesDrawn(), 0u) << c.Name;
        Engine::DestroyImmediate(shape.GetNode());
    }
}

TEST_F(WorldRender, BoxCutByTheNearPlaneShowsItsInsideNowhereAndItsFarPartsStill) {
    // The camera stands inside a long box's far half: only back faces surround it, so nothing
    // may show; a box reaching from behind the camera to in front shows its front part.
    AddShape(Shape::Box, Red, {0.0f, 0.0f, 2.0f}, {0.5f, 0.5f, 6.0f});
    Render();
    EXPECT_EQ(CountPixels(image, Rgba8::FromColor(Background)), Size * Size) << "the inside of a box was drawn";

    // The red box stays but adds no pixels. This one runs from z -5 to 5 with its top at y -0.5,
    // below the camera, so the top face has corners behind the camera. It has to be cut at the
    // near plane; dropping it whole would leave no blue top to count.
    AddShape(Shape::Box, Blue, {0.0f, -1.0f, 0.0f}, {1.0f, 1.0f, 10.0f});
    Render();
    EXPECT_GT(CountPixels(image, Rgba8::FromColor(Engine::WorldRenderer::Shade(Blue, Vector3::Up()))), 0)
        << "the top of a box reaching behind the camera should show";
}

TEST_F(WorldRender, NearerBoxHidesTheFartherOneWhateverTheOrder) {
    for (const bool nearFirst : {true, false}) {
        // A conditional evaluates just the chosen arm, so the nodes really are created in the
        // order that nearFirst asks for.
        auto& first = nearFirst ? AddShape(Shape::Box, Red, {0.0f, 0.0f, 3.0f})
                                : AddShape(Shape::Box, Blue, {0.0f, 0.0f, 8.0f}, {4.0f, 4.0f, 1.0f});
        auto& second = nearFirst ? AddShape(Shape::Box, Blue, {0.0f, 0.0f, 8.0f}, {4.0f, 4.0f, 1.0f})
                                 : AddShape(Shape::Box, Red, {0.0f, 0.0f, 3.0f});
        Render();
        const char* order = nearFirst ? "near box added first" : "far box added first";
        EXPECT_EQ(Centre(), Facing(Red)) << order << ": centre is " << Describe(Centre());
        // The red front face reaches 0.5 / 2.5 = 0.2 from the view axis per unit of depth and the
        // blue one 2 / 7.5 = 0.27, which leaves a thin blue ring around the red. Row 19 lies in
        // that ring; other sizes, distances or a different field of view would move it.
        EXPECT_EQ(image.Pixel(Size / 2, 19), Facing(Blue)) << order << ": the far box should show around the near one";
        Engine::DestroyImmediate(first.GetNode());
        Engine::DestroyImmediate(second.GetNode());
    }
}

TEST_F(WorldRender, RendersOfTheSameSceneAreByteIdentical) {
    camera.GetNode().SetLocalPosition({0.0f, 4.0f, -6.0f});
    camera.GetNode().SetLocalEulerAngles({30.0f, 10.0f, 0.0f});
    AddShape(Shape::Disc, {0.8f, 0.8f, 0.7f}, {0.0f, 0.0f, 0.0f}, {10.0f, 1.0f, 10.0f});
    AddShape(Shape::Box, Red, {-1.0f, 0.5f, 1.0f}).GetNode().SetLocalEulerAngles({0.0f, 33.0f, 0.0f});
    AddShape(Shape::Cylinder, Blue, {1.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f});
    Engine::DebugDraw::SetEnabled(true);
    Engine::DebugDraw::Line({-2.0f, 0.1f, 0.0f}, {2.0f, 0.1f, 3.0f}, Color::White());
    Engine::DebugDraw::Label({0.0f, 2.0f, 0.0f}, "Shop 1", Color::Black());

    // A copy is needed here, as the later call to Render draws into the same image.
    const Bitmap first = Render();
    // Starts with an odd fill colour, so a pixel the renderer failed to write would show up as a
    // difference.
    Bitmap second(Size, Size, Rgba8{1, 2, 3, 4});
    Engine::WorldRenderer other;
    other.Render(second);
    EXPECT_TRUE(first == second) << "a second renderer drew the same scene differently";
    EXPECT_TRUE(first == Render()) << "rendering again changed the picture";
    // Two empty pictures would be identical too, so the background must cover less than half of
    // the image, under 2048 of 4096 pixels.
    EXPECT_LT(CountPixels(first, Rgba8::FromColor(Background)), Size * Size / 2) << "the scene barely showed";
}

TEST_F(WorldRender, OrthographicCameraShowsItsSizeAtEveryDistance) {
    camera.SetProjection(Engine::Projection::Orthographic);
    // The size is half the height of the view: 2 gives 4 units over 64 rows, or 16 pixels per
    // unit.
    camera.SetOrthographicSize(2.0f);
    // A box 2 units tall fills the middle half of a view 4 units tall, near or far.
    for (const float distance : {3.0f, 30.0f}) {
        auto& box = AddShape(Shape::Box, Red, {0.0f, 0.0f, distance}, {2.0f, 2.0f, 2.0f});
        Render();
        const Rgba8 red = Facing(Red);
        // At 16 pixels per unit the 2 unit face covers 32 by 32 pixels, columns and rows 16 to 47.
        // Hence pixel (16, 16) is red and (15, 15) is still background. An orthographic view does
        // not shrink with distance, so both rounds expect the same numbers.
        EXPECT_EQ(CountPixels(image, red), (Size / 2) * (Size / 2)) << "at distance " << distance;
        EXPECT_EQ(image.Pixel(Size / 4, Size / 4), red) << "at distance " << distance << ": inner corner";
        EXPECT_EQ(image.Pixel(Size / 4 - 1, Size / 4 - 1), Rgba8::FromColor(Background))
            << "at distance " << distance << ": just outside";
        Engine::DestroyImmediate(box.GetNode());
    }
}

TEST_F(WorldRender, DebugLinesAppearOnlyWhenEnabledAndOnlyInTheFrameTheyWereDrawn) {
    const Rgba8 green = Rgba8::FromColor({0.0f, 1.0f, 0.0f});
    const auto drawLine = [] { Engine::DebugDraw::Line({-5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 5.0f}, {0.0f, 1.0f, 0.0f}); };

    drawLine();
    Render();
    EXPECT_EQ(CountPixels(image, green), 0) << "a line was drawn while debug drawing was off";

    Engine::DebugDraw::SetEnabled(true);
    drawLine();
    Render();
    // Lines are not shaded, so the pixels hold the plain green. The line runs from x -5 to 5 at z
    // 5 and leaves the view on both sides, which gives 64 pixels for 64 columns.
    EXPECT_EQ(CountPixels(image, green), Size) << "the line across the screen should colour one pixel per column";

    // Rendering does not drop the lines, moving to the next frame does.
    driver.Step();
    Render();
    EXPECT_EQ(CountPixels(image, green), 0) << "last frame's line is still drawn";

    Engine::DebugDraw::WireBox({0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f}, {0.0f, 1.0f, 0.0f});
    Engine::DebugDraw::Label({0.0f, 0.0f, 5.0f}, "A1", {0.0f, 1.0f, 0.0f});
    // Exactly twelve also shows that the line of the earlier frame is gone and that a label is not
    // counted among the lines.
    EXPECT_EQ(Engine::DebugDraw::Lines().size(), 12u) << "a wire box has twelve edges";
    Render();
    EXPECT_GT(CountPixels(image, green), 0) << "the wire box and label drew nothing";
}

TEST_F(WorldRender, WithoutACameraTheFrameIsBlack) {
    // The camera reference dangles from here on, so the rest of the test must not use it.
    Engine::DestroyImmediate(camera.GetNode());
    AddShape(Shape::Box, Red, {0.0f, 0.0f, 5.0f});
    // Calls the renderer directly because the fixture's Render expects success. The frame must be
    // filled with black even though the call returns false.
    EXPECT_FALSE(renderer.Render(image));
    EXPECT_EQ(CountPixels(image, Rgba8{0, 0, 0, 255}), Size * Size);
}

TEST(ImagePng, SavedFileReadsBackWithTheSameSizeAndPixels) {
    TestSupport::TemporaryFolder folder("grocer-render");
    // Width and height differ, so swapping them would be noticed. The single odd pixel has four
    // different channels and a partial alpha, which exposes mixed up channels or lost
    // transparency.
    Bitmap image(17, 9, Rgba8{10, 20, 30, 255});
    image.SetPixel(3, 4, Rgba8{250, 0, 128, 64});
    const std::string path = (folder / "shot.png").string();
    image.SavePng(path);

    const Bitmap read = Bitmap::LoadPng(path);
    // Stops here on a wrong size, because the message below reads pixel (3, 4), which a smaller
    // image might not have.
    ASSERT_EQ(read.Width(), 17);
    ASSERT_EQ(read.Height(), 9);
    EXPECT_TRUE(read == image) << "pixels changed on the way through the file; (3, 4) reads "
                               << Describe(read.Pixel(3, 4));
}

// A default-constructed bitmap and a folder that does not exist both make saving throw
// InvalidOperationError, while loading a missing file throws ArgumentError.
TEST(ImagePng, FailuresAreReported) {
    EXPECT_THROW(Bitmap().SavePng("/tmp/never-written.png"), Engine::InvalidOperationError);
    EXPECT_THROW(Bitmap(2, 2).SavePng("/nonexistent-folder/shot.png"), Engine::InvalidOperationError);
    EXPECT_THROW(Bitmap::LoadPng("/nonexistent-folder/shot.png"), Engine::ArgumentError);
}

} // namespace
