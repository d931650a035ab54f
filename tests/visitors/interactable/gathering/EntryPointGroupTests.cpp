/*
 * Tests a group that spreads visitors over its member places and stands in for them as one place.
 * TryAddVisitor passes a visitor to the nearest member, which does the gathering; from Init on the
 * group listens to its members' events, raises VisitorLeft again as its own and adds up their
 * counts. TryGetVisitor and GetVisitors work through the members in order. The last test covers a
 * place without any walk at all, which hands a visitor on inside TryAddVisitor.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "support/visitors/interactable/gathering/GatheringTest.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/gathering/EmptyGatheringPlace.h"
#include "visitors/interactable/gathering/EntryPointGroup.h"
#include "visitors/interactable/gathering/LimitedGatheringPlace.h"

namespace {

using Game::Interactable::Gathering::EmptyGatheringPlace;
using Game::Interactable::Gathering::EntryPointGroup;
using Game::Interactable::Gathering::LimitedGatheringPlace;
using Game::Visitors::Common::Visitor;

using Lines = std::vector<std::string>;

// The entrances of EntryPointGroup.json: a west and an east member, 4 m either side of the
// group, each gathering its visitors 2 m further into the store.
class EntryPointGroupTest : public GatheringTests::GatheringTest {
protected:
    // Init comes last because it makes the group listen to its members, which must have been
    // loaded with the scene by then.
    void SetUp() override {
        GatheringTest::SetUp();
        LoadScene("EntryPointGroup");
        Group = &Get<EntryPointGroup>("Entrances");
        West = &Get<LimitedGatheringPlace>("Entrances/West");
        East = &Get<LimitedGatheringPlace>("Entrances/East");
        Group->Init();
    }

    EntryPointGroup* Group = nullptr;
    LimitedGatheringPlace* West = nullptr;
    LimitedGatheringPlace* East = nullptr;
};

TEST_F(EntryPointGroupTest, AVisitorGoesToTheNearestMemberAndTheFirstOfEquallyNearOnes) {
    struct Case {
        std::string Name;
        Engine::Vector3 From;
        bool ToWest;
    };
    // The members stand 4 m either side of x 0, so along x a visitor at 0.1 is 4.1 m from the west
    // one and 3.9 m from the east one, and goes east. At x 0 both are equally far and the first
    // member, West, wins.
    const std::vector<Case> cases = {
        {"nearer the west member", {-5.0f, 0.0f, -7.0f}, true},
        {"nearer the east member", {3.0f, 0.0f, -5.0f}, false},
        {"just east of the middle", {0.1f, 0.0f, -5.0f}, false},
        {"equally near both", {0.0f, 0.0f, -5.0f}, true},
    };
    for (const Case& c : cases) {
        Visitor& visitor = AddVisitor(c.Name, c.From);
        // Visitors of earlier cases are still on their way, since no time passes in this loop, so
        // the counts are compared with those just before the call.
        const int west = West->VisitorCount();
        const int east = East->VisitorCount();
        EXPECT_TRUE(Group->TryAddVisitor(visitor)) << c.Name;
        EXPECT_EQ(West->VisitorCount(), west + (c.ToWest ? 1 : 0)) << c.Name;
        EXPECT_EQ(East->VisitorCount(), east + (c.ToWest ? 0 : 1)) << c.Name;
        EXPECT_EQ(Group->VisitorCount(), West->VisitorCount() + East->VisitorCount()) << c.Name;
    }
}

// What a member hands on the group hands on; the group keeps the members' sum as its count but
// raises no count change of its own.
TEST_F(EntryPointGroupTest, HandsOnWhatItsMembersHandOnAndSumsTheirCounts) {
    Visitor& westward = AddVisitor("Westward", {-5.0f, 0.0f, -7.0f});
    Visitor& eastward = AddVisitor("Eastward", {5.0f, 0.0f, -7.0f});
    GatheringTests::PlaceLog log(*Group);
    Group->TryAddVisitor(westward);
    Group->TryAddVisitor(eastward);
    EXPECT_EQ(Group->VisitorCount(), 2);

    // Two lines are enough to end the wait because the log is filled by the group's events alone;
    // a count line among them would fail the checks of the two names below.
    ASSERT_TRUE(RunUntil([&] { return log.Lines.size() == 2; }, 10.0)) << "the visitors never arrived";
    EXPECT_EQ(log.Count("left:Westward"), 1);
    EXPECT_EQ(log.Count("left:Eastward"), 1);
    EXPECT_EQ(Group->VisitorCount(), 0);
    Wait(0.5);
    EXPECT_EQ(log.Lines.size(), 2u) << "the group must raise no count change of its own";
}

TEST_F(EntryPointGroupTest, GivesUpVisitorsMemberByMemberInTheirOrder) {
    Visitor& eastFirst = AddVisitor("East first", {5.0f, 0.0f, -7.0f});
    Visitor& westFirst = AddVisitor("West first", {-5.0f, 0.0f, -7.0f});
    Visitor& westLatest = AddVisitor("West latest", {-5.0f, 0.0f, -6.5f});
    Visitor& eastLatest = AddVisitor("East latest", {5.0f, 0.0f, -6.5f});
    // West ends up holding West first and West latest, East holds East first and East latest. West
    // comes first in the group and the latest goes first within a member, so the order out is West
    // latest, West first, East latest, East first.
    for (Visitor* visitor : {&eastFirst, &westFirst, &westLatest, &eastLatest}) {
        Group->TryAddVisitor(*visitor);
    }

    Visitor* taken = nullptr;
    ASSERT_TRUE(Group->TryGetVisitor(taken));
    EXPECT_EQ(taken, &westLatest) << "the first member gives up its latest visitor first";

    std::vector<Visitor*> rest;
    for (Visitor& visitor : Group->GetVisitors()) {
        rest.push_back(&visitor);
    }
    EXPECT_EQ(rest, (std::vector<Visitor*>{&westFirst, &eastLatest, &eastFirst}));
    EXPECT_EQ(Group->VisitorCount(), 0);
    // The pointer still holds West latest here, so the null below shows that a refused call clears
    // it.
    EXPECT_FALSE(Group->TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr);
}

TEST_F(EntryPointGroupTest, ListensToItsMembersFromInitUntilDestroy) {
    // SetUp has called Init already, so a listener count of 1 after this call means the members
    // are listened to once.
    Group->Init();
    EXPECT_EQ(West->VisitorLeft().Count(), 1u) << "a second Init must not listen twice";
    EXPECT_EQ(East->VisitorCountValueChanged().Count(), 1u);
    Group->Destroy();
    EXPECT_EQ(West->VisitorLeft().Count(), 0u);
    EXPECT_EQ(East->VisitorCountValueChanged().Count(), 0u);

    Visitor& visitor = AddVisitor("Shopper", {-5.0f, 0.0f, -7.0f});
    GatheringTests::PlaceLog log(*Group);
    Group->TryAddVisitor(visitor);
    ASSERT_TRUE(RunUntil([&] { return West->VisitorCount() == 0; }, 10.0));
    EXPECT_TRUE(log.Lines.empty()) << "a destroyed group hands nothing on";
}

TEST_F(EntryPointGroupTest, AGroupWithoutMembersTakesNobody) {
    auto& group = Level->CreateNode("No entrances").AddComponent<EntryPointGroup>();
    group.Init();
    Visitor& visitor = AddVisitor("Shopper", {0.0f, 0.0f, -5.0f});
    EXPECT_FALSE(group.TryAddVisitor(visitor));
    // Starts out non-null so the test can see the refused call set it to null.
    Visitor* taken = &visitor;
    EXPECT_FALSE(group.TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr);
}

TEST_F(EntryPointGroupTest, AnEmptyPlaceHandsEveryVisitorOnAtOnce) {
    auto& place = Level->CreateNode("Open door").AddComponent<EmptyGatheringPlace>();
    Visitor& visitor = AddVisitor("Shopper", {0.0f, 0.0f, -5.0f});
    GatheringTests::PlaceLog log(place);
    EXPECT_TRUE(place.TryAddVisitor(visitor));
    EXPECT_EQ(log.Lines, Lines{"left:Shopper"}) << "handed on inside the call, with no count change";
    EXPECT_EQ(place.VisitorCount(), 0);
    EXPECT_FALSE(visitor.Movement()->IsMoving()) << "nobody walks to an empty place";

    Visitor* taken = &visitor;
    EXPECT_FALSE(place.TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr);
    for (Visitor& yielded : place.GetVisitors()) {
        ADD_FAILURE() << "an empty place yielded " << yielded.GetNode().Name();
    }
}

} // namespace
