/*
 * Loads the demo scene into a headless driver and checks both its contents and its behaviour. One
 * test compares the fields of the camera, shapes, canvas, image, texts and event system with the
 * values expected from the scene file. The other lays out the canvas, clicks the button through
 * scripted input and steps the driver so that the click reaches the button's event. Both find
 * components by node path, so renaming or moving a node in the scene breaks them.
 */
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/headless/HeadlessDriver.h"
#include "engine/headless/ScriptedInput.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/serialization/EngineComponents.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/serialization/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Engine::Color;

// The scene engine-demo shows, loaded the way the demo loads it, on a headless screen.
class DemoScene : public ::testing::Test {
protected:
    // GoogleTest calls this before each test, so both start from a freshly loaded scene.
    void SetUp() override {
        Engine::RegisterEngineComponents();
        Engine::SceneFiles::Load(scene, Engine::Resources::DefaultRoot() + "/Scenes/EngineDemo.json");
    }

    // The component on the node at `path`; fails the test when either is missing.
    template <typename T>
    T& Get(const std::string& path) {
        // Paths are looked up from the first root only; the count check keeps Root(0) from being
        // asked of an empty scene.
        Engine::Node* node = scene.RootCount() > 0 ? Engine::FieldCodec::FindNode(scene.Root(0), path) : nullptr;
        if (node == nullptr) {
            ADD_FAILURE() << "the demo scene has no node \"" << path << "\"";
            // A reference has to refer to something, so the test is ended by an exception. The
            // failure recorded before it names the path.
            throw std::runtime_error("missing node");
        }
        T* component = node->GetComponent<T>();
        if (component == nullptr) {
            ADD_FAILURE() << "node \"" << path << "\" has no " << Engine::ComponentTypeOf<T>().Name;
            throw std::runtime_error("missing component");
        }
        return *component;
    }

    Engine::HeadlessDriver driver;
    // The scene comes from the driver, so driver must stay declared before it.
    Engine::Scene& scene = driver.Scenes().CreateScene("Demo");
};

TEST_F(DemoScene, HoldsTheWorldAndTheCanvasWithTheirFieldsSet) {
    const Engine::Camera& camera = Get<Engine::Camera>("Camera");
    // The addresses are compared: an equal camera elsewhere would not do.
    EXPECT_EQ(Engine::Camera::Main(), &camera) << "the scene's camera must be the main one";
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 50.0f);
    EXPECT_EQ(camera.BackgroundColor(), Color(0.55f, 0.75f, 0.92f, 1.0f));

    struct ShapeCase {
        const char* Path;
        Engine::Shape Shape;
    };
    const ShapeCase shapes[] = {
        {"World/Floor", Engine::Shape::Disc},      {"World/Shelf red", Engine::Shape::Box},
        {"World/Shelf green", Engine::Shape::Box}, {"World/Counter", Engine::Shape::Box},
        {"World/Barrel", Engine::Shape::Cylinder}, {"World/Pillar", Engine::Shape::Cylinder},
        {"World/Crate", Engine::Shape::Box},
    };
    for (const ShapeCase& c : shapes) {
        EXPECT_EQ(Get<Engine::ShapeRenderer>(c.Path).GetShape(), c.Shape) << c.Path;
    }
    // The count covers all enabled renderers, so a shape added to the scene needs a row in the
    // table too. A disabled one would pass the loop above but fail here.
    EXPECT_EQ(Engine::ShapeRenderer::Enabled().size(), std::size(shapes)) << "every shape must be drawn";

    const Engine::Canvas& canvas = Get<Engine::Canvas>("Canvas");
    EXPECT_EQ(canvas.ReferenceResolution(), Engine::Vector2(720, 1280));
    EXPECT_FLOAT_EQ(canvas.MatchWidthOrHeight(), 0.5f);

    const Engine::Image& fill = Get<Engine::Image>("Canvas/Panel/Fill bar/Fill");
    EXPECT_EQ(fill.GetType(), Engine::Image::Type::Filled);
    EXPECT_EQ(fill.GetFillMethod(), Engine::Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.6f);
    EXPECT_FALSE(fill.RaycastTarget()) << "the bar must not swallow taps";

    // Texts in the two scripts the interface must draw, read from the file as UTF-8.
    EXPECT_EQ(Get<Engine::Text>("Canvas/Panel/Title").GetText(), "Продуктовый магазин");
    EXPECT_EQ(Get<Engine::Text>("Canvas/Panel/Greeting").GetText(),
              "Mağazaya hoş geldiniz! Çıkışta ödeyin, iyi alışverişler.");
    EXPECT_EQ(Get<Engine::Text>("Canvas/Panel/Title").Alignment(), Engine::TextAnchor::UpperCenter);

    EXPECT_EQ(Engine::EventSystem::Current(), &Get<Engine::EventSystem>("EventSystem"));
}

TEST_F(DemoScene, ItsButtonTakesAScriptedClickThroughTheEventSystem) {
    Engine::Canvas& canvas = Get<Engine::Canvas>("Canvas");
    canvas.SetScreenSize(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
    Engine::Button& button = Get<Engine::Button>("Canvas/Panel/Buy button");
    int clicks = 0;
    // The handler writes to a local variable while the button belongs to the fixture, hence the
    // removal at the end of the test.
    const Engine::EventHandle handle = button.Clicked().Add([&clicks] { ++clicks; });

    // Layout comes after the screen size is set and before the rect and the scale factor are read.
    // Rect() is in canvas units, so its centre is multiplied by the scale factor to get the screen
    // position that the input needs.
    canvas.Layout();
    const Engine::Vector2 centre =
        Get<Engine::RectTransform>("Canvas/Panel/Buy button").Rect().Center() * canvas.ScaleFactor();
    EXPECT_TRUE(canvas.IsPointerOverInteractive(centre)) << "the button's label must let taps through to it";

    Engine::ScriptedInput input(driver);
    input.Click(0, centre);
    // The count is read only after the frames have run, since the click has to pass through the
    // input and the event system first.
    driver.StepFrames(2);
    EXPECT_EQ(clicks, 1) << "a click on the button's centre must click it once";
    // Only the height changes: y counts from the bottom, so 20 is close to the lower edge of the
    // screen. The total must stay at 1, not go back to 0.
    input.Click(0, {centre.x, 20.0f}); // the world below the panel
    driver.StepFrames(2);
    EXPECT_EQ(clicks, 1) << "a click on the world clicked the button";
    button.Clicked().Remove(handle);
}

} // namespace
