/*
 * Checks how the creator draws looks, reuses visitors and reports templates it can't use, and that
 * the flow components are registered with their designer fields. Tests content with the street's
 * looks use the fixture's creator; the others replace it through MakeCreator with one built from
 * their own template list. A visitor sent home with Destroy is parked, and a later GetRandom may
 * return the same object.
 */
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/Fields.h"
#include "game/GameComponents.h"
#include "state/VisitorsInsideState.h"
#include "support/visitors/flow/FlowStreetTest.h"
#include "visitors/common/Visitor.h"
#include "visitors/flow/VisitorCreator.h"

namespace FlowTests {
namespace {

using Game::Visitors::VisitorCreator;
using Game::Visitors::Common::Visitor;
using WayTests::Street::At;

class VisitorCreatorTest : public FlowStreetTest {
protected:
    // Another creator in place of the street's (there is one creator in a scene: a second one
    // would remove itself).
    VisitorCreator& MakeCreator(const std::string& templates) {
        // The removal has to be immediate: with a deferred one the old creator would still be in
        // the scene when the new one is added, and the new one would remove itself. Creator is
        // then cleared because its target is gone, so tests go on with the returned reference.
        Engine::DestroyImmediate(Creator->GetNode());
        Creator = nullptr;
        return Add<VisitorCreator>("Other creator",
                                   R"({"_visitorTemplates": )" + templates + R"(, "_parentVisitors": "Visitors"})");
    }
};

TEST_F(VisitorCreatorTest, MakesEveryLookUnderTheParentAtTheGivenPlace) {
    std::map<int, int> looks; // by the template's visitor id: Shopper 1, Kid 4
    // The look is drawn at random, so one visitor proves little. If both looks were equally
    // likely, forty draws would miss one of them with a chance of 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        Visitor* visitor = Creator->GetRandom(At(3.0f));
        ASSERT_NE(visitor, nullptr);
        EXPECT_EQ(visitor->GetNode().Parent(), Level->Find("Visitors"));
        EXPECT_LT(Engine::Vector3::Distance(visitor->GetNode().Position(), At(3.0f)), 0.01f);
        EXPECT_LT(Engine::Quaternion::Angle(visitor->GetNode().Rotation(), Engine::Quaternion::Identity()), 0.01f);
        ++looks[visitor->Id()];
    }
    EXPECT_EQ(looks.size(), 2u) << "a look was never drawn in 40 visitors";
    // Without a position: at the parent's.
    Level->Find("Visitors")->SetPosition(At(-2.0f));
    EXPECT_LT(Engine::Vector3::Distance(Creator->GetRandom()->GetNode().Position(), At(-2.0f)), 0.01f);
}

TEST_F(VisitorCreatorTest, AVisitorSentHomeIsTheNextOneMadeOfItsLook) {
    // With a single look in the list the next draw can't pick another one, so the parked visitor
    // is certain to be wanted again.
    VisitorCreator& creator = MakeCreator(R"(["Visitors/Kid"])");
    Visitor* first = creator.GetRandom(At(0.0f));
    first->Info().ProductsIds = {1, 2};
    first->Destroy();
    // A parked visitor doesn't count as active, although its object lives on.
    EXPECT_EQ(creator.ActiveCount(), 0u);
    Visitor* next = creator.GetRandom(At(2.0f));
    EXPECT_EQ(next, first) << "a new visitor was made although one was parked";
    EXPECT_TRUE(next->Info().ProductsIds.empty()) << "a reused visitor still carries what it paid for";
    EXPECT_TRUE(next->GetNode().ActiveSelf());
    EXPECT_LT(Engine::Vector3::Distance(next->GetNode().Position(), At(2.0f)), 0.01f);
}

TEST_F(VisitorCreatorTest, ALookThatCannotBeUsedIsLeftOutWithAnErrorNamingTheField) {
    Engine::LogCapture log;
    VisitorCreator& creator = MakeCreator(R"(["Visitors/Nobody", "World/MoneyBundle", "Visitors/Granny"])");
    // A bad entry that stayed in the list would show only when drawn, so twenty draws are made
    // rather than one.
    for (int i = 0; i < 20; ++i) {
        ASSERT_NE(creator.GetRandom(At(0.0f)), nullptr) << "the usable look was not used";
    }
    // Still two errors after twenty draws: each bad entry is reported once, in list order, and not
    // again at each draw.
    ASSERT_EQ(log.Errors().size(), 2u);
    for (const std::string& error : log.Errors()) {
        EXPECT_NE(error.find("Other creator"), std::string::npos) << error;
        EXPECT_NE(error.find("_visitorTemplates"), std::string::npos) << error;
    }
    EXPECT_NE(log.Errors()[0].find("Visitors/Nobody"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[1].find("World/MoneyBundle"), std::string::npos) << log.Errors()[1];
}

TEST_F(VisitorCreatorTest, WithNoUsableLookItMakesNobodyAndSaysSoOnce) {
    Engine::LogCapture log;
    VisitorCreator& creator = MakeCreator("[]");
    EXPECT_EQ(creator.GetRandom(), nullptr);
    EXPECT_EQ(creator.GetRandom(At(1.0f)), nullptr);
    // Two failed calls share one error, so a caller must check for null itself and can't count on
    // a message each time.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors().front().find("IList is null or empty"), std::string::npos) << log.Errors().front();
}

// The saved record of the visitors inside reads what each live one carries; without the reader
// the creator installs, a save with visitors in the store would fail.
TEST_F(VisitorCreatorTest, TheVisitorsItMakesCanBeSavedWithWhatTheyCarry) {
    // The braces make the argument a value; with empty parentheses there the line would declare a
    // function instead.
    Game::Core::VisitorsInsideState inside(Game::Core::VisitorsInsideStateData{});
    Visitor& visitor = *Creator->GetRandom(At(0.0f));
    visitor.Info().ProductsIds = {2, 1};
    inside.AddVisitor(visitor);
    const Game::Core::VisitorsInsideStateData saved = inside.GetStateData();
    ASSERT_EQ(saved.Content.size(), 1u);
    // The products come back in the order they were carried, {2, 1}, so saving must not sort them.
    EXPECT_EQ(saved.Content[0].productIds, (std::vector<int>{2, 1}));
    inside.RemoveVisitor(visitor);
}

// There is no fixture here, so the test registers the components itself before looking them up.
TEST(VisitorFlowComponents, AreRegisteredWithTheirDesignerFields) {
    Zelt::RegisterGameComponents();
    struct Case {
        const char* Type;
        std::vector<std::string> Fields;
    };
    const Case cases[] = {
        {"VisitorCreator", {"_visitorTemplates", "_parentVisitors", "_prewarmCount"}},
        {"VisitorSender", {"_wayGroup", "_visitorCreator"}},
        {"VisitorLoader",
         {"_visitorCreator", "_generalRoom", "_visitorSender", "_parentPoints", "_points", "_maxFlow"}},
        {"InterceptWayGroup", {"_isExitWayGroup", "_inWay", "_outWay", "_interceptChance"}},
        {"InterceptVisitorsForBuilding", {"_building", "_wayGroups"}},
    };
    for (const Case& c : cases) {
        const Engine::ComponentTypeEntry* entry = Engine::ComponentRegistry::Shared().Find(c.Type);
        ASSERT_NE(entry, nullptr) << c.Type << " must be registered";
        std::vector<std::string> names;
        for (const Engine::FieldInfo& field : entry->Fields) {
            names.push_back(field.Name);
        }
        // The vectors are compared element by element, so a field that is added, renamed or moved
        // to another position fails here. Scene data sets fields by these names, as the JSON in
        // MakeCreator does.
        EXPECT_EQ(names, c.Fields) << c.Type;
    }
}

} // namespace
} // namespace FlowTests
