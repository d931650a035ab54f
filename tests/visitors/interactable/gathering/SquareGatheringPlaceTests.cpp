/*
 * Checks a gathering place whose area is a rectangle on the floor, given by two corner points,
 * with a target point where the walk ends. A visitor already inside is handed on within
 * TryAddVisitor, while one outside walks until a tick finds it inside or it reaches the target
 * point. Contains answers whether a position is inside, and one table of spots serves the scene's
 * rectangle, the adding of visitors and the swapped corners. Events are compared in order, since
 * VisitorLeft comes before the count change that goes with it.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "engine/serialization/FieldAccess.h"
#include "support/visitors/interactable/gathering/GatheringTest.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/gathering/SquareGatheringPlace.h"

namespace {

using Game::Interactable::Gathering::SquareGatheringPlace;
using Game::Visitors::Common::Visitor;
using NavigationTests::FlatDistance;
namespace Places = NavigationTests::Places;

using Lines = std::vector<std::string>;

// The entrance of SquareGathering.json: the floor from x -3 to 3 and z -7 to -4 just inside the
// door, with its target point at z -5.
class SquareGatheringPlaceTest : public GatheringTests::GatheringTest {
protected:
    static constexpr Engine::Vector3 Target{0.0f, 0.0f, -5.0f};

    void SetUp() override {
        GatheringTest::SetUp();
        LoadScene("SquareGathering");
        Place = &Get<SquareGatheringPlace>("Entrance");
    }

    SquareGatheringPlace* Place = nullptr;
};

struct Spot {
    std::string Name;
    Engine::Vector3 Position;
    bool Inside;
};

// Spots on the edges and corners must count as inside and those 5 cm beyond an edge as outside, so
// both a strict comparison and a loose tolerance would show. The top-left corner is at x -3, z -4
// and the bottom-right at x 3, z -7; y plays no part, as the spot at height 2.5 checks.
const std::vector<Spot>& Spots() {
    static const std::vector<Spot> spots = {
        {"the middle", {0.0f, 0.0f, -5.5f}, true},
        {"the top-left corner", {-3.0f, 0.0f, -4.0f}, true},
        {"the bottom-right corner", {3.0f, 0.0f, -7.0f}, true},
        {"the west edge", {-3.0f, 0.0f, -6.0f}, true},
        {"the south edge", {1.0f, 0.0f, -7.0f}, true},
        {"high above the floor", {0.0f, 2.5f, -5.5f}, true},
        {"just west of it", {-3.05f, 0.0f, -6.0f}, false},
        {"just south of it", {0.0f, 0.0f, -7.05f}, false},
        {"just north of it", {0.0f, 0.0f, -3.95f}, false},
        {"out on the street", Places::StreetAtDoor, false},
    };
    return spots;
}

TEST_F(SquareGatheringPlaceTest, TheSceneGivesThePlaceItsRectangle) {
    EXPECT_LT(FlatDistance(Place->TargetPoint().Position(), Target), 1e-4f);
    for (const Spot& spot : Spots()) {
        EXPECT_EQ(Place->Contains(spot.Position), spot.Inside) << spot.Name;
    }
    EXPECT_EQ(StartTicker().Tick().Count(), 1u) << "the place listens to the scene's ticker";
}

// A visitor inside the rectangle already is handed on at once and never counted; one outside
// walks to the target point. The edges belong to the rectangle and height does not matter.
TEST_F(SquareGatheringPlaceTest, AVisitorAddedInsideLeavesAtOnceAndIsNeverCounted) {
    for (const Spot& spot : Spots()) {
        Visitor& visitor = AddVisitor("Shopper at " + spot.Name, Places::InsideDoor);
        // The node is put on the spot by hand and no time passes before TryAddVisitor, so the
        // place judges exactly this position.
        visitor.GetNode().SetPosition(spot.Position);
        GatheringTests::PlaceLog log(*Place);
        EXPECT_TRUE(Place->TryAddVisitor(visitor)) << spot.Name;
        if (spot.Inside) {
            EXPECT_EQ(log.Lines, (Lines{"left:" + visitor.GetNode().Name(), "count:0"})) << spot.Name;
            EXPECT_EQ(Place->Appointments().VisitorCount(), 0) << spot.Name << ": no appointment is made";
        } else {
            EXPECT_EQ(log.Lines, Lines{"count:1"}) << spot.Name;
            // Takes the walker back so that the next spot starts with an empty place; left in, the
            // next visitor outside would log count:2.
            Visitor* taken = nullptr;
            EXPECT_TRUE(Place->TryGetVisitor(taken)) << spot.Name;
        }
    }
}

// From the street the visitor walks through the door; the first tick that finds it inside
// releases it, well before the target point.
TEST_F(SquareGatheringPlaceTest, AVisitorWalkingInIsReleasedAtTheFirstTickInside) {
    StartTicker();
    Visitor& visitor = AddVisitor("Shopper", Places::StreetAtDoor);
    GatheringTests::PlaceLog log(*Place);
    bool insideWhenReleased = false;
    float distanceWhenReleased = 0.0f;
    Place->VisitorLeft().Add([&](Visitor& left) {
        insideWhenReleased = Place->Contains(left.GetNode().Position());
        distanceWhenReleased = FlatDistance(left.GetNode().Position(), Target);
    });
    Place->TryAddVisitor(visitor);

    ASSERT_TRUE(RunUntil([&] { return log.Count("left:Shopper") > 0; }, 10.0)) << "never released";
    EXPECT_TRUE(insideWhenReleased);
    // The south edge at z -7 is 2 m from the target at z -5, so a release at the edge happens
    // about 2 m away, and 1.5 leaves half a metre for the walk between ticks.
    EXPECT_GT(distanceWhenReleased, 1.5f) << "released at the edge, not at the target";
    EXPECT_EQ(log.Lines, (Lines{"count:1", "left:Shopper", "count:0"}));
    EXPECT_FALSE(visitor.Movement()->IsMoving());
    const Engine::Vector3 stoppedAt = visitor.GetNode().Position();
    Wait(1.0);
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), stoppedAt), 0.05f);
}

// Freeing the first takes it out of the list under the walk; the second must not be skipped.
TEST_F(SquareGatheringPlaceTest, TwoVisitorsInsideAreBothFreedByOneTick) {
    // The ticker must not tick by itself here: it could free whoever came in first, and the two
    // would then not be inside together.
    auto& ticker = StartTicker(false);
    Visitor& west = AddVisitor("West", {-0.7f, 0.0f, -12.0f});
    Visitor& east = AddVisitor("East", {0.7f, 0.0f, -12.0f});
    Place->TryAddVisitor(west);
    Place->TryAddVisitor(east);
    // Attached after both visitors are added, so the count changes from adding them are not in it.
    GatheringTests::PlaceLog log(*Place);
    const auto bothInside = [&] {
        return Place->Contains(west.GetNode().Position()) && Place->Contains(east.GetNode().Position());
    };
    ASSERT_TRUE(RunUntil(bothInside, 10.0)) << "the two visitors never stood inside together";
    ASSERT_TRUE(log.Lines.empty()) << "someone was released before the tick";

    ticker.OnTick();
    EXPECT_EQ(log.Lines, (Lines{"left:West", "count:1", "left:East", "count:0"}));
    EXPECT_EQ(Place->VisitorCount(), 0);
    EXPECT_FALSE(west.Movement()->IsMoving());
    EXPECT_FALSE(east.Movement()->IsMoving());
}

TEST_F(SquareGatheringPlaceTest, TheCornersMayBeGivenEitherWayRound) {
    // After the swap the first corner has the larger x and the smaller z, so Contains cannot take
    // either corner as the fixed lower bound.
    Engine::FieldAccess::Set(*Place, "_topLeftPoint", "./Bottom right");
    Engine::FieldAccess::Set(*Place, "_bottomRightPoint", "./Top left");
    for (const Spot& spot : Spots()) {
        EXPECT_EQ(Place->Contains(spot.Position), spot.Inside) << spot.Name;
    }
}

// A rectangle missing a corner has no area: the place says which corner and still gathers
// visitors at its target point.
TEST_F(SquareGatheringPlaceTest, AMissingCornerIsReportedAndLeavesOnlyTheTargetPoint) {
    StartTicker();
    Engine::Node& node = Level->CreateNode("Half a square");
    // Inactive until the fields are set, so the place starts up with its target and one corner in
    // hand and has one thing to report.
    node.SetActive(false);
    node.CreateChild("Target").SetPosition(Target);
    node.CreateChild("Corner").SetPosition({-3.0f, 0.0f, -4.0f});
    auto& place = node.AddComponent<SquareGatheringPlace>();
    Engine::FieldAccess::Set(place, "_targetPoint", "./Target");
    Engine::FieldAccess::Set(place, "_topLeftPoint", "./Corner");
    Engine::LogCapture capture;
    node.SetActive(true);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors().front().find("'Half a square'"), std::string::npos) << capture.Errors().front();
    EXPECT_NE(capture.Errors().front().find("_bottomRightPoint"), std::string::npos) << capture.Errors().front();

    // This start lies within the rectangle that a corner at x 3, z -7 would have closed, about 1.8
    // m from the target. Being let go there, at once or at a tick, would fail the log or the
    // distance check below.
    Visitor& visitor = AddVisitor("Shopper", {1.0f, 0.0f, -6.5f});
    GatheringTests::PlaceLog log(place);
    place.TryAddVisitor(visitor);
    EXPECT_EQ(log.Lines, Lines{"count:1"}) << "without an area nobody is inside";
    ASSERT_TRUE(RunUntil([&] { return place.VisitorCount() == 0; }, 10.0));
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), Target), 0.6f);
}

} // namespace
