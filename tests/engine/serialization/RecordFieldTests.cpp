/*
 * Checks fields whose type is a record: a plain struct that lists its own members in a Describe
 * function, alone, in a list, or nested in another record. RecordHolder carries one field of each
 * form. Its values come either from scene files, where references have to wait until all nodes
 * exist, or from FieldAccess, where they resolve at once. The error table then loads broken scenes
 * and compares the whole message, down to the member's full name, and a last test refuses a faulty
 * description at registration.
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
#include "engine/serialization/SceneFiles.h"
#include "support/engine/serialization/SceneFileTestSupport.h"

namespace {

using Engine::DataValue;
using SceneFileTests::Probe;
using SceneFileTests::Side;

// A small record of every sort of member: plain values, an enum, a list, and two references.
struct Pair {
    // The start values matter: a member that the input leaves out keeps them, and "unset" makes
    // that visible in the tests.
    std::string Label = "unset";
    Engine::WeakRef<Probe> Target;
    Engine::Node* Entity = nullptr;
    bool IsReverse = false;
    std::vector<int> Counts;
    Side Facing = Side::Left;

    // The order of these calls is the order in which members are written, and in which error
    // messages list them. Changing it breaks the expected texts below.
    static void Describe(Engine::RecordFields<Pair>& f) {
        f.Field("Label", &Pair::Label)
            .Field("Target", &Pair::Target)
            .Field("Entity", &Pair::Entity)
            .Field("IsReverse", &Pair::IsReverse)
            .Field("Counts", &Pair::Counts)
            .Field("Facing", &Pair::Facing);
    }
};

// A record holding a list of records.
struct Group {
    std::string Name;
    std::vector<Pair> Pairs;

    static void Describe(Engine::RecordFields<Group>& f) {
        // Pair brings its own description, so a list of pairs is described like any other member.
        // This is how names such as "_groups[0].Pairs[1].Counts[1]" come about.
        f.Field("Name", &Group::Name).Field("Pairs", &Group::Pairs);
    }
};

class RecordHolder : public Engine::Component {
public:
    // SeenInAwake is left out on purpose of this list: it is filled by Awake and is not a field of
    // the file.
    static void Describe(Engine::Fields<RecordHolder>& f) {
        f.Field("_single", &RecordHolder::_single);
        f.Field("_pairs", &RecordHolder::_pairs);
        f.Field("_groups", &RecordHolder::_groups);
    }

    // What a component does first with such a list: use the references in it.
    void Awake() override {
        for (const Pair& pair : _pairs) {
            // Adds one entry for each pair, "null" for an empty reference, so the result also
            // shows the position of each target. A reference not yet resolved at this point would
            // show up as "null" as well.
            SeenInAwake.push_back(pair.Target ? pair.Target->Label() : std::string("null"));
        }
    }

    Pair _single;
    std::vector<Pair> _pairs;
    std::vector<Group> _groups;
    std::vector<std::string> SeenInAwake;
};

// A record that names a member twice.
struct Doubled {
    int A = 0;
    int B = 0;
    // Two different members under one name. The repeated name alone is the fault, whichever member
    // it points to.
    static void Describe(Engine::RecordFields<Doubled>& f) { f.Field("A", &Doubled::A).Field("A", &Doubled::B); }
};

// Not part of RegisterRecordComponents, because registering it has to fail.
class DoubledHolder : public Engine::Component {
public:
    static void Describe(Engine::Fields<DoubledHolder>& f) { f.Field("_doubled", &DoubledHolder::_doubled); }
    Doubled _doubled;
};

void RegisterRecordComponents() {
    SceneFileTests::RegisterComponents();
    // Runs once per process, although the fixture calls this function before each test: a second
    // registration of the same type would throw.
    static const bool registered = [] {
        Engine::ComponentRegistry::Shared().Register<RecordHolder>();
        return true;
    }();
    (void)registered;
}

class RecordFields : public ::testing::Test {
protected:
    // Declared before the driver, so it is set up first and destroyed last.
    SceneFileTests::FixtureData data;
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Records");

    void SetUp() override { RegisterRecordComponents(); }

    Engine::Node& Find(const std::string& path) {
        Engine::Node* node = scene.Find(path);
        EXPECT_NE(node, nullptr) << "the scene has no node \"" << path << "\"";
        return *node;
    }
    Probe* ProbeAt(const std::string& path) { return Find(path).GetComponent<Probe>(); }
};

TEST_F(RecordFields, ReadRecordsListsOfRecordsAndRecordsInsideRecordsFromAScene) {
    Engine::SceneFiles::Load(scene, "Scenes/Records/Shop.json");
    RecordHolder* holder = Find("Shop/Holder").GetComponent<RecordHolder>();
    // The checks below use the pointer, so the test has to stop here if the component is missing.
    // The size checks further down guard the indexing in the same way.
    ASSERT_NE(holder, nullptr);

    EXPECT_EQ(holder->_single.Label, "alone");
    // Compares addresses, so a Probe on some other node would not pass.
    EXPECT_EQ(holder->_single.Target.Get(), ProbeAt("Shop/Probes/First"));
    EXPECT_EQ(holder->_single.Facing, Side::Back);

    ASSERT_EQ(holder->_pairs.size(), 3u);
    EXPECT_EQ(holder->_pairs[0].Label, "first");
    EXPECT_EQ(holder->_pairs[0].Target.Get(), ProbeAt("Shop/Probes/First")) << "absolute path inside a record";
    EXPECT_EQ(holder->_pairs[0].Entity, &Find("Shop/Probes")) << "relative paths start at the component's node";
    EXPECT_FALSE(holder->_pairs[0].IsReverse);
    EXPECT_EQ(holder->_pairs[1].Target.Get(), ProbeAt("Shop/Probes/Second")) << "{node, component} inside a record";
    EXPECT_TRUE(holder->_pairs[1].IsReverse);
    // Counts is a list within a record within a list, so this also covers lists below the top
    // level.
    EXPECT_EQ(holder->_pairs[1].Counts, (std::vector<int>{3, 4}));
    EXPECT_EQ(holder->_pairs[2].Label, "unset") << "a member the file leaves out keeps the struct's start value";
    EXPECT_EQ(holder->_pairs[2].Entity, nullptr);

    ASSERT_EQ(holder->_groups.size(), 2u);
    EXPECT_EQ(holder->_groups[0].Name, "left");
    ASSERT_EQ(holder->_groups[0].Pairs.size(), 1u);
    EXPECT_EQ(holder->_groups[0].Pairs[0].Target.Get(), ProbeAt("Shop/Probes/Second"))
        << "a reference two records deep resolves too";
    EXPECT_EQ(holder->_groups[0].Pairs[0].Entity, &Find("Shop/Holder"));
    // The second group has no pairs, which must give an empty list and not an error.
    EXPECT_TRUE(holder->_groups[1].Pairs.empty());

    // The probes come after the holder in the file: its Awake still sees them, because every
    // reference, those in records included, resolves once the whole scene exists.
    EXPECT_EQ(holder->SeenInAwake, (std::vector<std::string>{"one", "two", "null"}));
}

TEST_F(RecordFields, WriteAsObjectsOfTheirMembersAndReadBackTheSame) {
    Engine::Node& node = scene.CreateNode("Shop");
    Engine::Node& probeNode = node.CreateChild("Probe");
    probeNode.AddComponent<Probe>();
    RecordHolder& holder = node.AddComponent<RecordHolder>();

    // Written exactly as the writer would print it: compact, with each member present, in the
    // described order and with full paths. The same text can then serve as input and as expected
    // output.
    const char* pairs =
        "[{\"Label\":\"a\",\"Target\":{\"node\":\"Shop/Probe\",\"component\":\"Probe\"},\"Entity\":\"Shop/Probe\","
        "\"IsReverse\":true,\"Counts\":[1,2],\"Facing\":\"Right\"},"
        "{\"Label\":\"b\",\"Target\":null,\"Entity\":null,\"IsReverse\":false,\"Counts\":[],\"Facing\":\"Left\"}]";
    Engine::FieldAccess::Set(holder, "_pairs", DataValue::Parse(pairs));
    EXPECT_EQ(holder._pairs[0].Target.Get(), probeNode.GetComponent<Probe>())
        << "outside a scene file a reference in a record resolves at once";
    EXPECT_EQ(Engine::FieldAccess::Get(holder, "_pairs").ToJson(), pairs)
        << "members are written under their names, in the order the record describes them";

    // Reading a record again starts from the struct's values: nothing of the earlier one stays.
    Engine::FieldAccess::Set(holder, "_pairs", DataValue::Parse("[{\"Label\":\"c\"}]"));
    ASSERT_EQ(holder._pairs.size(), 1u);
    EXPECT_EQ(holder._pairs[0].Label, "c");
    // The earlier first pair had a target and the counts 1 and 2; neither may shine through now
    // that the new text names only the label.
    EXPECT_FALSE(holder._pairs[0].Target);
    EXPECT_TRUE(holder._pairs[0].Counts.empty());

    const std::string dump = Engine::FieldAccess::Dump(holder);
    // Only this line is searched for, as the dump also holds the other fields. _groups was never
    // set, so it shows as an empty list.
    EXPECT_NE(dump.find("  _groups: []"), std::string::npos) << dump;
}

struct ErrorCase {
    const char* Scene; // under Scenes/Records/
    const char* Message;
};

// The whole message: file, node, component, and the value's full name down into the record.
const ErrorCase ErrorCases[] = {
    {"UnknownMember",
     "node \"Shop/Holder\": component RecordHolder: field \"_pairs[1].Targt\": unknown member (Pair has \"Label\", "
     "\"Target\", \"Entity\", \"IsReverse\", \"Counts\", \"Facing\")"},
    {"WrongMemberType", "node \"Shop/Holder\": component RecordHolder: field \"_pairs[1].IsReverse\": expected true or "
                        "false, got \"yes\""},
    {"NotAnObject", "node \"Shop/Holder\": component RecordHolder: field \"_pairs[1]\": expected an object with "
                    "\"Label\", \"Target\", "
                    "\"Entity\", \"IsReverse\", \"Counts\", \"Facing\", got \"b\""},
    {"UnresolvedMember",
     "node \"Shop/Holder\": component RecordHolder: field \"_pairs[1].Target\": the path \"../Nowhere\" leads to no "
     "node"},
    {"WrongComponentMember",
     "node \"Shop/Holder\": component RecordHolder: field \"_single.Target\": node \"Shop/Holder\" has no component of "
     "type Probe"},
    {"NestedWrongType",
     "node \"Shop/Holder\": component RecordHolder: field \"_groups[0].Pairs[1].Counts[1]\": expected an integer, got "
     "2.5"},
    {"NestedNotAList", "node \"Shop/Holder\": component RecordHolder: field \"_groups[0].Pairs\": expected a list, got "
                       "{\"Label\":\"a\"}"},
    {"NestedUnresolved", "node \"Shop/Holder\": component RecordHolder: field \"_groups[1].Pairs[0].Entity\": the path "
                         "\"../Nope\" leads to "
                         "no node"},
};

TEST_F(RecordFields, ErrorsNameTheFileNodeFieldAndMember) {
    for (const ErrorCase& c : ErrorCases) {
        const std::string path = std::string("Scenes/Records/") + c.Scene + ".json";
        try {
            Engine::SceneFiles::Load(scene, path);
            ADD_FAILURE() << c.Scene << ": loading must fail";
        } catch (const Engine::SceneFileError& e) {
            // The expected text puts the fixture's root folder and the path in front of the
            // table's message, which is how a load error names its file.
            EXPECT_EQ(std::string(e.what()), SceneFileTests::FixtureData::Root() + "/" + path + ": " + c.Message)
                << c.Scene;
        }
        // The rows share one scene, so each failed load must leave it empty for the next.
        EXPECT_EQ(scene.RootCount(), 0u) << c.Scene << ": the half-built nodes must be gone";
        // Runs a frame after the failure, so that anything the broken load left behind in the
        // driver has to get through an update.
        driver.Step();
    }
}

TEST(RecordDescription, AMemberNamedTwiceIsRefused) {
    Engine::ComponentRegistry registry;
    try {
        // The record's description is checked when the component that uses it is registered,
        // before any value is read. The registry is local, so the shared one is not touched.
        registry.Register<DoubledHolder>();
        FAIL() << "a record naming a member twice must not be registered";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_EQ(std::string(e.what()), "The member \"A\" of the record Doubled is described twice.");
    }
}

} // namespace
