/*
 * Checks how colour fields are read from and written to their file form, a list of four numbers.
 * Values go in and out by field name through Engine::FieldAccess, on a ShapeRenderer for a single
 * colour and on the Palette defined here for a list of them. Bad values must raise a
 * SceneFileError whose full text is compared, and the single colour must survive the refusal.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Color.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/EngineComponents.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/SceneFileError.h"

namespace ColorFieldTests {

// A list of colours, for the messages that name an item.
class Palette : public Engine::Component {
public:
    // The text given here is the name by which the field is set, and the one error messages quote,
    // with an index added for an item.
    static void Describe(Engine::Fields<Palette>& f) { f.Field("_colors", &Palette::_colors); }

    std::vector<Engine::Color> _colors;
};

} // namespace ColorFieldTests

namespace {

using ColorFieldTests::Palette;
using Engine::Color;
using Engine::DataValue;

class ColorFields : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterEngineComponents();
        // SetUp runs before each test, but the shared registry lives on between them and refuses a
        // type it already has. The static initialiser runs once per process, so Palette is
        // registered a single time.
        static const bool registered = [] {
            Engine::ComponentRegistry::Shared().Register<Palette>();
            return true;
        }();
        (void)registered;
    }

    // The driver comes first because the scene, the node and both components are built from it, in
    // this order.
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Colours");
    Engine::Node& box = scene.CreateNode("Box");
    Engine::ShapeRenderer& renderer = box.AddComponent<Engine::ShapeRenderer>();
    Palette& palette = box.AddComponent<Palette>();
};

TEST_F(ColorFields, AreFourChannelsFromZeroToOneAndReadBackUnchanged) {
    Engine::FieldAccess::Set(renderer, "_color", DataValue::Parse("[0.25, 0.5, 0.75, 0.1]"));
    EXPECT_EQ(renderer.GetColor(), Color(0.25f, 0.5f, 0.75f, 0.1f));
    // The float nearest to 0.1 is about 0.10000000149 when widened to double, so the writer has to
    // shorten it to get this text.
    EXPECT_EQ(Engine::FieldAccess::Get(renderer, "_color").ToJson(), "[0.25,0.5,0.75,0.1]");

    // A colour set in code is written as the designer would type it, not as float noise.
    renderer.SetColor({0.55f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(Engine::FieldAccess::Get(renderer, "_color").ToJson(), "[0.55,0,1,1]");

    Engine::FieldAccess::Set(palette, "_colors", DataValue::Parse("[[1, 1, 1, 1], [0, 0, 0, 0]]"));
    EXPECT_EQ(palette._colors, (std::vector<Color>{Color::White(), Color::Clear()}));
}

TEST_F(ColorFields, AnythingElseIsRefusedWithTheFieldNamedAndTheColourKept) {
    struct Case {
        const char* Value;
        const char* Got;
    };
    // Got is the value as the message prints it: the same JSON in compact form, without the
    // spaces.
    const Case cases[] = {
        {"\"#FF0000FF\"", "\"#FF0000FF\""}, // hex strings are not a colour form here
        {"[1, 0, 0]", "[1,0,0]"},           // alpha is not optional
        {"[1, 0, 0, 1, 1]", "[1,0,0,1,1]"},
        {"[255, 0, 0, 255]", "[255,0,0,255]"}, // bytes by mistake: refused rather than white
        {"[1, -0.1, 0, 1]", "[1,-0.1,0,1]"},
        {"[1, 0, \"red\", 1]", "[1,0,\"red\",1]"},
        {"{\"r\": 1}", "{\"r\":1}"},
        {"null", "null"},
    };
    const Color before{0.1f, 0.2f, 0.3f, 0.4f};
    // Four different channels, none of them 0 or 1, so that even a partly applied value would be
    // noticed.
    renderer.SetColor(before);
    for (const Case& c : cases) {
        try {
            Engine::FieldAccess::Set(renderer, "_color", DataValue::Parse(c.Value));
            ADD_FAILURE() << "_color must refuse " << c.Value;
        } catch (const Engine::SceneFileError& e) {
            EXPECT_EQ(
                std::string(e.what()),
                std::string("node \"Box\": component ShapeRenderer: field \"_color\": expected a colour [r, g, b, "
                            "a] with channels from 0 to 1, got ") +
                    c.Got);
        }
        EXPECT_EQ(renderer.GetColor(), before) << "a refused " << c.Value << " changed the colour";
    }

    try {
        // The first colour is valid, so the message must point to the second item, which has index
        // 1.
        Engine::FieldAccess::Set(palette, "_colors", DataValue::Parse("[[1, 1, 1, 1], [2, 0, 0, 1]]"));
        ADD_FAILURE() << "a list with a bad colour must be refused";
    } catch (const Engine::SceneFileError& e) {
        EXPECT_EQ(std::string(e.what()), "node \"Box\": component Palette: field \"_colors[1]\": expected a colour [r, "
                                         "g, b, a] with channels from 0 to 1, got [2,0,0,1]");
    }
}

} // namespace
