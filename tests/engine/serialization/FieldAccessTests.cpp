/*
 * Checks access to component fields by name: setting them from JSON values, reading them back,
 * dumping them as text and refusing bad input with an exact message. The fixture builds a small
 * tree with one Everything component, which has a field of each kind tested, and Probe components
 * as targets for references. The later tests work on the two parts beneath this: a
 * ComponentRegistry, which holds the described fields of each type, and DataValue, which parses
 * and writes the JSON.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/SceneFileError.h"
#include "support/engine/serialization/SceneFileTestSupport.h"

namespace {

using Engine::DataValue;
using SceneFileTests::Everything;
using SceneFileTests::Probe;

DataValue Json(const char* text) { return DataValue::Parse(text); }

// The fixture shares its name with the engine's class, and inside the tests the plain name means
// the fixture. Calls to the engine therefore need the full Engine::FieldAccess.
class FieldAccess : public ::testing::Test {
protected:
    SceneFileTests::FixtureData data;
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Test");
    Engine::Node& world = scene.CreateNode("World");
    // The tree is World with two children: Shelves, which holds "Shelf 1", and All, which gets a
    // node "Child" in SetUp. Paths in the tests depend on these names.
    Engine::Node& shelf = world.CreateChild("Shelves").CreateChild("Shelf 1");
    Engine::Node& allNode = world.CreateChild("All");
    // Points to the Probe on "Shelf 1", not to the second one on "World/All/Child".
    Probe* probe = nullptr;
    Everything* all = nullptr;

    void SetUp() override {
        SceneFileTests::RegisterComponents();
        probe = &shelf.AddComponent<Probe>();
        all = &allNode.AddComponent<Everything>();
        allNode.CreateChild("Child").AddComponent<Probe>();
    }
};

// Set, then Get gives the value back in file form (references as paths from the roots).
TEST_F(FieldAccess, SetsEveryKindByNameAndReadsItBack) {
    struct Case {
        const char* Field;
        const char* Value;
        const char* Read; // nullptr: the same as Value
    };
    // Relative paths start at the node of the component, World/All: "../Shelves" goes up to World
    // and down again, and reads back as "World/Shelves". A bare path given to a component field
    // finds the Probe on that node, and is written back with node and component. The integer field
    // takes 3.0 because it is a whole number.
    const Case cases[] = {
        {"_int", "42", nullptr},
        {"_int", "3.0", "3"},
        {"_float", "0.1", nullptr},
        {"_double", "0.30000000000000004", nullptr},
        {"_bool", "true", nullptr},
        {"_string", "\"bread\"", nullptr},
        {"_vector2", "[1.5,-2]", nullptr},
        {"_vector3", "[1,2,3]", nullptr},
        {"_rotation", "[0,90,0]", nullptr},
        {"_side", "\"Back\"", nullptr},
        {"_ints", "[]", nullptr},
        {"_names", "[\"a\",\"b\"]", nullptr},
        {"_sides", "[\"Right\",\"Left\"]", nullptr},
        {"_points", "[[0,0,1]]", nullptr},
        {"_node", "\"../Shelves\"", "\"World/Shelves\""},
        {"_weakNode", "\"World\"", nullptr},
        {"_self", "null", nullptr},
        {"_probe", "\"./Child\"", "{\"node\":\"World/All/Child\",\"component\":\"Probe\"}"},
        {"_probe", "{\"node\":\"World/Shelves/Shelf 1\",\"component\":\"Probe\"}", nullptr},
        {"_nodes", "[\".\",\"World/Shelves/Shelf 1\"]", "[\"World/All\",\"World/Shelves/Shelf 1\"]"},
        {"_probes", "[\"../Shelves/Shelf 1\",null]",
         "[{\"node\":\"World/Shelves/Shelf 1\",\"component\":\"Probe\"},null]"},
    };
    for (const Case& c : cases) {
        Engine::FieldAccess::Set(*all, c.Field, Json(c.Value));
        // Rows share one component, so a field listed twice is simply overwritten. Each row is
        // read back before the next one runs.
        EXPECT_EQ(Engine::FieldAccess::Get(*all, c.Field).ToJson(), c.Read != nullptr ? c.Read : c.Value)
            << c.Field << " set to " << c.Value;
    }
    // The text alone would not prove which object is referenced. The last row for _probe names
    // "Shelf 1", so the pointer must be the fixture's probe.
    EXPECT_EQ(all->_probe, probe);
    EXPECT_EQ(all->_side, SceneFileTests::Side::Back);
}

TEST_F(FieldAccess, SettingAWrongValueNamesTheNodeComponentAndFieldAndKeepsTheOldValue) {
    struct Case {
        const char* Field;
        const char* Value;
        const char* Message;
    };
    // Some values are valid JSON of the right sort but too large: 3000000000 lies beyond the
    // 32-bit maximum of 2147483647, and 1e300 fits a double but not a float, which ends near
    // 3.4e38.
    const Case cases[] = {
        {"_int", "\"many\"",
         "node \"World/All\": component Everything: field \"_int\": expected an integer, got \"many\""},
        {"_int", "3000000000",
         "node \"World/All\": component Everything: field \"_int\": expected an integer from -2147483648 to "
         "2147483647, got 3000000000"},
        {"_float", "1e300",
         "node \"World/All\": component Everything: field \"_float\": expected a number, got 1e+300"},
        {"_bool", "1", "node \"World/All\": component Everything: field \"_bool\": expected true or false, got 1"},
        {"_vector3", "[1,2]",
         "node \"World/All\": component Everything: field \"_vector3\": expected [x, y, z], got [1,2]"},
        {"_ints", "7", "node \"World/All\": component Everything: field \"_ints\": expected a list, got 7"},
        {"_node", "\"../Nowhere\"",
         "node \"World/All\": component Everything: field \"_node\": the path \"../Nowhere\" leads to no node"},
        {"_probe", "{\"node\":\"World\",\"component\":\"Unheard\"}",
         "node \"World/All\": component Everything: field \"_probe\": unknown component type \"Unheard\""},
        {"_unknown", "1", "node \"World/All\": component Everything: field \"_unknown\": unknown field"},
    };
    // A known value to compare with after the loop, since two of the rows try to overwrite _int.
    all->_int = 5;
    for (const Case& c : cases) {
        try {
            Engine::FieldAccess::Set(*all, c.Field, Json(c.Value));
            ADD_FAILURE() << c.Field << " must refuse " << c.Value;
        } catch (const Engine::SceneFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
    }
    EXPECT_EQ(all->_int, 5) << "a refused value must not change the field";
}

TEST_F(FieldAccess, DumpShowsEveryFieldInFileForm) {
    Engine::FieldAccess::Set(*probe, "_label", "one");
    // The path names a node, but the field refers to a component, so the dump shows the Probe
    // found there.
    Engine::FieldAccess::Set(*probe, "_partner", "World/All/Child");
    // A header with the type and the node's path comes first, then one indented line for each
    // field, in the order of the description.
    EXPECT_EQ(Engine::FieldAccess::Dump(*probe),
              "Probe on \"World/Shelves/Shelf 1\"\n"
              "  _label: \"one\"\n"
              "  _partner: {\"node\":\"World/All/Child\",\"component\":\"Probe\"}\n");
}

TEST_F(FieldAccess, AWeakReferenceToADestroyedNodeReadsAsNull) {
    Engine::FieldAccess::Set(*all, "_weakProbe", "./Child");
    Engine::FieldAccess::Set(*all, "_probes", Json("[\"./Child\", \"World/Shelves/Shelf 1\"]"));
    // Destroys the child at once, so no frame has to pass before the references are read.
    Engine::DestroyImmediate(allNode.Child(0));
    // A DataValue built without arguments is JSON null.
    EXPECT_EQ(Engine::FieldAccess::Get(*all, "_weakProbe"), DataValue());
    // The dead entry stays in the list as null, so the items after it keep their index.
    EXPECT_EQ(Engine::FieldAccess::Get(*all, "_probes").ToJson(),
              "[null,{\"node\":\"World/Shelves/Shelf 1\",\"component\":\"Probe\"}]");
}

TEST_F(FieldAccess, AComponentOfAnUnregisteredTypeIsRefused) {
    struct Unlisted : Engine::Component {};
    // Adding the component works without registration; it is the access to its fields that needs
    // the registry.
    Unlisted& unlisted = world.AddComponent<Unlisted>();
    try {
        Engine::FieldAccess::Dump(unlisted);
        FAIL() << "an unregistered type has no fields to show";
    } catch (const Engine::SceneFileError& e) {
        EXPECT_EQ(std::string(e.what()), "node \"World\": component Unlisted: the component type is not registered");
    }
}

} // namespace

namespace Other {
// Shares its unqualified name with SceneFileTests::Probe.
class Probe : public Engine::Component {};
} // namespace Other

namespace {

TEST(ComponentRegistry, ANameCanBeRegisteredOnlyOnce) {
    // A registry of its own keeps these registrations away from the shared one, where Probe may
    // already be listed.
    Engine::ComponentRegistry registry;
    registry.Register<Probe>();
    EXPECT_TRUE(registry.Contains("Probe"));
    try {
        registry.Register<Probe>();
        ADD_FAILURE() << "a second registration of the same type must fail";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The component type SceneFileTests::Probe is already registered.");
    }
    try {
        // Only the unqualified name is used as the key, so the namespace does not tell the two
        // types apart. The message gives both full names to make the clash clear.
        registry.Register<Other::Probe>();
        ADD_FAILURE() << "two types under one name must fail";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The component types SceneFileTests::Probe and Other::Probe cannot both be registered "
                               "under the name \"Probe\".");
    }
    // The first registration must outlive both refused ones.
    EXPECT_EQ(registry.Find("Probe")->Info, &Engine::ComponentTypeOf<Probe>());
}

TEST(ComponentRegistry, DescriptionsIncludeTheBaseTypesFieldsAndRefuseADuplicateName) {
    Engine::ComponentRegistry registry;
    registry.Register<SceneFileTests::LabelledProbe>();
    std::vector<std::string> names;
    for (const Engine::FieldInfo& field : registry.Find("LabelledProbe")->Fields) {
        names.push_back(field.Name);
    }
    // The base type's fields come first, then the one that LabelledProbe adds.
    EXPECT_EQ(names, (std::vector<std::string>{"_label", "_partner", "_extra"}));

    // Describes the same member twice under one name, which Register must notice while it collects
    // the fields.
    struct Twice : Engine::Component {
        int _a = 0;
        static void Describe(Engine::Fields<Twice>& f) {
            f.Field("_a", &Twice::_a);
            f.Field("_a", &Twice::_a);
        }
    };
    EXPECT_THROW(registry.Register<Twice>(), Engine::ArgumentError);
    EXPECT_FALSE(registry.Contains("Twice")) << "a refused description must not register the type";
}

TEST(DataValue, ParsesAndWritesJsonAndRefusesAKeyGivenTwice) {
    const DataValue value = DataValue::Parse(R"({"b": [1, 2.5, "x", null, true], "a": {}})");
    // "b" stands before "a" in the text, so sorted keys would fail here.
    EXPECT_EQ(value.Keys(), (std::vector<std::string>{"b", "a"})) << "keys keep the file's order";
    EXPECT_EQ(value.ToJson(), R"({"b":[1,2.5,"x",null,true],"a":{}})");
    try {
        DataValue::Parse(R"({"a": 1, "a": 2})");
        FAIL() << "a key given twice must be refused";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "the key \"a\" is given twice in one object");
    }
    EXPECT_THROW(DataValue::Parse("{\"a\": }"), Engine::ArgumentError);
}

} // namespace
