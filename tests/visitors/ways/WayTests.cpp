/*
 * Walks visitors over small levels built in code and checks where they head, who lets them go and
 * what the ways count. A way sends a visitor from point to point and raises VisitorLeft at the
 * last one, unless it has a next way to pass the visitor to; groups and selectors listen to that
 * event to forward, redirect or despawn. The tests therefore build ways before whatever refers to
 * them by name, add a visitor, and run until a departure or a place is reached. Cached kinds are
 * told apart by moving points after their paths were worked out.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "support/visitors/ways/WayLevelTest.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/ways/AdvancedWay.h"
#include "visitors/ways/AdvancedWayGroup.h"
#include "visitors/ways/CachedAdvancedWay.h"
#include "visitors/ways/CachedRandomWaySelector.h"
#include "visitors/ways/CachedStandartWay.h"
#include "visitors/ways/RandomWayGroup.h"
#include "visitors/ways/RandomWaySelector.h"
#include "visitors/ways/SinglePointWay.h"
#include "visitors/ways/StandartWay.h"
#include "visitors/ways/WayGroup.h"

namespace {

using Game::Visitors::Common::Visitor;
using Game::Ways::AdvancedWay;
using Game::Ways::AdvancedWayGroup;
using Game::Ways::CachedAdvancedWay;
using Game::Ways::CachedRandomWaySelector;
using Game::Ways::CachedStandartWay;
using Game::Ways::RandomWayGroup;
using Game::Ways::RandomWaySelector;
using Game::Ways::SinglePointWay;
using Game::Ways::StandartWay;
using Game::Ways::Way;
using Game::Ways::WayGroup;
using NavigationTests::FlatDistance;
using WayTests::SamePlaces;
using WayTests::Street::At;
using Places = std::vector<Engine::Vector3>;

// The visitors a way let go, in order.
class Departures {
public:
    // Subscribes for as long as the object lives, so it must be destroyed before the way it
    // watches.
    explicit Departures(Way& way) : _way(way) {
        // The handler keeps a pointer to this object, which is why copying is deleted and the
        // destructor removes the handler.
        _handle = way.VisitorLeft().Add([this](Visitor& visitor) { Visitors.push_back(&visitor); });
    }
    ~Departures() { _way.VisitorLeft().Remove(_handle); }
    Departures(const Departures&) = delete;
    Departures& operator=(const Departures&) = delete;

    std::size_t Count() const { return Visitors.size(); }
    // Pointers only: the visitors belong to the level or to a pool.
    std::vector<Visitor*> Visitors;

private:
    Way& _way;
    Engine::EventHandle _handle;
};

class WayTest : public WayTests::WayLevelTest {};

TEST_F(WayTest, AStandardWayWalksItsPointsInOrderAndLetsTheVisitorGoAtTheLast) {
    auto& way = Add<StandartWay>("Way", "{}", {At(-6), At(-2), At(2)});
    Visitor& visitor = AddVisitor("Walker", At(-10));
    Departures left(way);
    way.AddVisitor(visitor, nullptr);
    EXPECT_EQ(way.VisitorCount(), 1);

    // Gathers the places the visitor is sent to, one after another, until it is let go or the time
    // limit passes.
    const Places went = Destinations(
        visitor, [&] { return left.Count() > 0; }, 20.0);
    EXPECT_TRUE(SamePlaces(went, {At(-6), At(-2), At(2)}));
    // Comparing the whole list checks both who left and that nobody else did.
    ASSERT_EQ(left.Visitors, std::vector<Visitor*>{&visitor});
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), At(2)), 0.6f);
    EXPECT_EQ(way.VisitorCount(), 0);
    // Runs on past the departure to catch a late second one.
    Driver.RunFor(1.0);
    EXPECT_EQ(left.Count(), 1u) << "a visitor is let go once";
}

TEST_F(WayTest, AVisitorStartsAtTheGivenPointOrElseAtTheFirst) {
    // Exists only to supply a point that the tested ways do not own.
    auto& other = Add<StandartWay>("Other way", "{}", {At(8, -9)});
    struct Case {
        const char* Start;
        float Lane;
        // Index of the point the walk is expected to begin with. A foreign point counts as no
        // point, so it gives 0.
        int FirstIndex;
    };
    const Case cases[] = {
        {"no point", -14.0f, 0}, {"its second point", -12.0f, 1}, {"a point of another way", -10.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Start);
        // Each case has a lane of its own, 2 apart, so walkers and points of earlier cases are out
        // of the way.
        const Places points{At(-6, c.Lane), At(-2, c.Lane), At(2, c.Lane)};
        auto& way = Add<StandartWay>(std::string("Way from ") + c.Start, "{}", {points[0], points[1], points[2]});
        Visitor& visitor = AddVisitor(std::string("Walker from ") + c.Start, At(-10, c.Lane));
        Engine::Node* start = c.FirstIndex == 1 ? way.GetPoint(1) : nullptr;
        if (std::string(c.Start) == "a point of another way") {
            start = other.GetPoint(0);
        }
        Departures left(way);
        way.AddVisitor(visitor, start);
        const Places went = Destinations(
            visitor, [&] { return left.Count() > 0; }, 20.0);
        // Skips the points before the start: with index 1 the places are -2 and 2, and -6 is never
        // visited.
        EXPECT_TRUE(SamePlaces(went, Places(points.begin() + c.FirstIndex, points.end())));
    }
}

TEST_F(WayTest, AOnePointWayLetsTheVisitorGoOnReachingIt) {
    auto& way = Add<StandartWay>("Junction", "{}", {At(-4)});
    Visitor& visitor = AddVisitor("Walker", At(-8));
    Departures left(way);
    way.AddVisitor(visitor, nullptr);
    // With one point the first leg is also the last, so the departure follows straight from
    // reaching it.
    EXPECT_EQ(way.GetStartPoint(), way.GetLastPoint());
    ASSERT_TRUE(RunUntil([&] { return left.Count() > 0; }, 10.0));
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), At(-4)), 0.6f);
}

TEST_F(WayTest, TheVisitorCountRisesWithALegFallsOnLeavingAndHoldsBetweenLegs) {
    auto& way = Add<StandartWay>("Way", "{}", {At(-6), At(-2), At(2), At(6)});
    Visitor& first = AddVisitor("First", At(-10, -13));
    // Starts 4 further back than the first visitor, so the two leave at different times and the
    // count is seen at 1 in between.
    Visitor& second = AddVisitor("Second", At(-14, -11));
    Departures left(way);
    way.AddVisitor(first, nullptr);
    EXPECT_EQ(way.VisitorCount(), 1);
    way.AddVisitor(second, nullptr);
    std::vector<int> counts{way.VisitorCount()};
    // The condition also records each change of the count. A way that dropped a visitor between
    // two legs could show up as 2, 1, 2, which the comparison below refuses. The result is not
    // needed, as running out of time would leave the list short.
    RunUntil(
        [&] {
            if (way.VisitorCount() != counts.back()) {
                counts.push_back(way.VisitorCount());
            }
            return left.Count() == 2;
        },
        30.0);
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 0})) << "the count changes only when a visitor leaves";
}

TEST_F(WayTest, AnAdvancedWayHandsItsVisitorsToTheNextWayOrLetsThemGo) {
    auto& next = Add<StandartWay>("Next", "{}", {At(4), At(8), At(12)});
    // The joining point P1 is the second point of the next way, so the visitor goes from -2
    // directly to 8 and skips 4.
    auto& joined = Add<AdvancedWay>("Joined", R"({"_wayType": "Begin",
        "_nextWayData": {"NextWay": "Next", "NextWayPoint": "Next/P1"}})",
                                    {At(-6), At(-2)});
    auto& alone = Add<AdvancedWay>("Alone", R"({"_wayType": "End"})", {At(-6, -14), At(-2, -14)});
    EXPECT_EQ(joined.WayType(), Game::Ways::WayType::Begin);
    EXPECT_EQ(alone.WayType(), Game::Ways::WayType::End);

    Visitor& walker = AddVisitor("Walker", At(-10));
    Departures leftJoined(joined);
    // The end of the walk is watched on the next way, because the joined one raises no departure.
    Departures leftNext(next);
    joined.AddVisitor(walker, nullptr);
    const Places went = Destinations(
        walker, [&] { return leftNext.Count() > 0; }, 30.0);
    EXPECT_TRUE(SamePlaces(went, {At(-6), At(-2), At(8), At(12)})) << "it joins the next way at its joining point";
    EXPECT_EQ(leftJoined.Count(), 0u) << "a way with a next way lets nobody go";

    Visitor& loner = AddVisitor("Loner", At(-10, -14));
    Departures leftAlone(alone);
    alone.AddVisitor(loner, nullptr);
    ASSERT_TRUE(RunUntil([&] { return leftAlone.Count() > 0; }, 20.0));
    EXPECT_EQ(leftAlone.Visitors[0], &loner);
}

// The first and last points move after the way woke: a plain destination goes to where a point
// is now, a cached path to where it was when the way worked its paths out.
TEST_F(WayTest, CachedWaysFollowThePathsWorkedOutWhenTheyWokeAfterAPlainFirstLeg) {
    struct Case {
        const char* Kind;
        float Lane;
        bool Cached;
    };
    const Case cases[] = {
        {"StandartWay", -14.0f, false}, {"CachedStandartWay", -12.0f, true}, {"CachedAdvancedWay", -10.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        const std::string name = c.Kind;
        const Places points{At(-6, c.Lane), At(-2, c.Lane), At(2, c.Lane)};
        // A base pointer lets the three kinds share the steps after creation.
        StandartWay* way = nullptr;
        if (name == "StandartWay") {
            way = &Add<StandartWay>(name, "{}", {points[0], points[1], points[2]});
        } else if (name == "CachedStandartWay") {
            auto& cached = Add<CachedStandartWay>(name, "{}", {points[0], points[1], points[2]});
            EXPECT_EQ(cached.CachedPaths().Count(), 2u) << "one path per leg";
            way = &cached;
        } else {
            auto& cached = Add<CachedAdvancedWay>(name, "{}", {points[0], points[1], points[2]});
            EXPECT_EQ(cached.CachedPaths().Count(), 2u);
            EXPECT_EQ(cached.ExitPath(), nullptr) << "no next way, no exit path";
            way = &cached;
        }
        const Engine::Vector3 shift{0.0f, 0.0f, 1.0f};
        // Only the ends move. The first point is reached by a plain leg in all three kinds, so its
        // new place is expected everywhere; the last one tells the kinds apart.
        way->GetPoint(0)->SetPosition(points[0] + shift);
        way->GetPoint(2)->SetPosition(points[2] + shift);

        Visitor& visitor = AddVisitor(std::string("Walker on ") + c.Kind, At(-10, c.Lane));
        Departures left(*way);
        way->AddVisitor(visitor, nullptr);
        const Places went = Destinations(
            visitor, [&] { return left.Count() > 0; }, 20.0);
        // In lane -12 the cached way ends at z -12, where the point used to be; in lane -14 the
        // plain way ends at z -13, where it is now.
        EXPECT_TRUE(SamePlaces(went, {points[0] + shift, points[1], c.Cached ? points[2] : points[2] + shift}));
    }
}

TEST_F(WayTest, ACachedAdvancedWayLeadsItsVisitorsOntoTheNextWayAlongItsExitPath) {
    auto& next = Add<StandartWay>("Next", "{}", {At(6), At(10)});
    auto& withExit = Add<CachedAdvancedWay>(
        "With exit", R"({"_nextWayData": {"NextWay": "Next", "NextWayPoint": "Next/P0"}})", {At(-6), At(-2)});
    auto& withoutExit =
        Add<CachedAdvancedWay>("Without exit", R"({"_nextWayData": {"NextWay": "Next"}})", {At(-6, -14), At(-2, -14)});
    // The exit path is a third kind of leg, from this way's last point to the joining point of the
    // next, so it needs both to be known when the way wakes.
    ASSERT_NE(withExit.ExitPath(), nullptr);
    EXPECT_LT(FlatDistance(withExit.ExitPath()->Corners().front(), At(-2)), 0.3f);
    EXPECT_LT(FlatDistance(withExit.ExitPath()->Corners().back(), At(6)), 0.3f);
    EXPECT_EQ(withoutExit.ExitPath(), nullptr) << "an exit path needs the joining point";
    const Engine::Vector3 moved = At(6, -11);
    // Moved after the exit path was worked out, so the two ways below must lead to different
    // places.
    next.GetPoint(0)->SetPosition(moved);

    Visitor& first = AddVisitor("First", At(-10));
    Departures leftNext(next);
    withExit.AddVisitor(first, nullptr);
    Places went = Destinations(
        first, [&] { return leftNext.Count() > 0; }, 30.0);
    EXPECT_TRUE(SamePlaces(went, {At(-6), At(-2), At(6), At(10)}))
        << "the exit path leads to where the joining point was, and the visitor goes on from index 0";

    // Goes to the same next way, but without an exit path, so it must head for the point's present
    // place.
    Visitor& second = AddVisitor("Second", At(-10, -14));
    withoutExit.AddVisitor(second, nullptr);
    // The first visitor is already in the list, so the second departure is the one to wait for.
    went = Destinations(
        second, [&] { return leftNext.Count() > 1; }, 30.0);
    EXPECT_TRUE(SamePlaces(went, {At(-6, -14), At(-2, -14), moved, At(10)})) << "without it, as an advanced way";
}

TEST_F(WayTest, AWayGroupStartsEachVisitorOnARandomMemberAndPassesTheirDeparturesOn) {
    auto& north = Add<StandartWay>("North", "{}", {At(-4, -10), At(0, -10)});
    auto& south = Add<StandartWay>("South", "{}", {At(-4, -14), At(0, -14)});
    auto& group = Add<WayGroup>("Group", R"({"_ways": ["North", "South"]})");
    int onNorth = 0;
    int onSouth = 0;
    for (int i = 0; i < 30; ++i) {
        // Start places repeat after eight visitors, from -8 to -11.5 in steps of 0.5.
        Visitor& visitor = AddVisitor("Visitor " + std::to_string(i), At(-8 - 0.5f * static_cast<float>(i % 8)));
        // The start point is ignored: every member starts at its first point.
        group.AddVisitor(visitor, north.GetPoint(1));
        // The destination is set within AddVisitor, so it can be read without a step.
        const Engine::Vector3 target = visitor.Movement()->Agent()->Destination();
        // Only the members' first points are counted. A visitor sent to the given start point at 0
        // would count for neither, and the sum would fall short of 30.
        onNorth += FlatDistance(target, At(-4, -10)) < 0.3f ? 1 : 0;
        onSouth += FlatDistance(target, At(-4, -14)) < 0.3f ? 1 : 0;
        // Ends the leg at once, so these visitors never arrive and the walker added later is the
        // first to leave the group.
        visitor.Movement()->SilentStop();
        visitor.GetNode().SetActive(false);
    }
    EXPECT_EQ(onNorth + onSouth, 30);
    // With even odds about 15 go each way, so asking for more than 5 leaves wide room for chance.
    EXPECT_GT(onNorth, 5);
    EXPECT_GT(onSouth, 5);

    Visitor& walker = AddVisitor("Walker", At(-8));
    Departures left(group);
    group.AddVisitor(walker, nullptr);
    ASSERT_TRUE(RunUntil([&] { return left.Count() > 0; }, 20.0)) << "the member's departure comes out of the group";
    EXPECT_EQ(left.Visitors[0], &walker);
    (void)south;
}

// A group only picks among its members, so calls that need points or a path of its own are refused
// with an error instead of an empty answer.
TEST_F(WayTest, AWayGroupHasNeitherPointsNorPaths) {
    Add<StandartWay>("Member", "{}", {At(-4)});
    auto& group = Add<WayGroup>("Group", R"({"_ways": ["Member"]})");
    Visitor& visitor = AddVisitor("Walker", At(-8));
    EXPECT_THROW(group.GetPoint(0), Engine::NotImplementedError);
    EXPECT_THROW(group.GetStartPoint(), Engine::NotImplementedError);
    EXPECT_THROW(group.GetLastPoint(), Engine::NotImplementedError);
    // Opened just before the one call whose warning is checked.
    Engine::LogCapture log;
    // This overload both warns and throws. The comparison below pins the warning's full text and
    // that there is only one.
    EXPECT_THROW(group.AddVisitor(visitor, Engine::NavMeshPath{}), Engine::NotImplementedError);
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"This"});
}

TEST_F(WayTest, ARandomWayGroupStartsEachVisitorOnARandomWay) {
    Add<StandartWay>("North", "{}", {At(-4, -10), At(0, -10)});
    Add<StandartWay>("South", "{}", {At(-4, -14), At(0, -14)});
    auto& group = Add<RandomWayGroup>("Spawns", R"({"_ways": ["North", "South"]})");
    int onNorth = 0;
    int onSouth = 0;
    for (int i = 0; i < 30; ++i) {
        // All start from the same place, which works because each visitor is switched off before
        // the next one is added.
        Visitor& visitor = AddVisitor("Visitor " + std::to_string(i), At(-8));
        group.AddVisitor(visitor);
        // Read straight after the pick, before the visitor has moved.
        const Engine::Vector3 target = visitor.Movement()->Agent()->Destination();
        onNorth += FlatDistance(target, At(-4, -10)) < 0.3f ? 1 : 0;
        onSouth += FlatDistance(target, At(-4, -14)) < 0.3f ? 1 : 0;
        visitor.Movement()->SilentStop();
        visitor.GetNode().SetActive(false);
    }
    EXPECT_EQ(onNorth + onSouth, 30);
    EXPECT_GT(onNorth, 5);
    EXPECT_GT(onSouth, 5);
}

TEST_F(WayTest, ASelectorStartsTheVisitorsLeavingItsInWayOnRandomOutWays) {
    auto& in = Add<StandartWay>("In", "{}", {At(-8), At(-4)});
    auto& north = Add<StandartWay>("North", "{}", {At(0, -10), At(6, -10)});
    auto& south = Add<StandartWay>("South", "{}", {At(0, -14), At(6, -14)});
    // Nothing calls the selector directly: it acts when In lets a visitor go.
    Add<RandomWaySelector>("Crossing", R"({"_inWay": "In", "_outWays": ["North", "South"]})");
    Departures leftNorth(north);
    Departures leftSouth(south);
    for (int i = 0; i < 8; ++i) {
        // Places the eight in two rows of four so that they do not start inside each other.
        // Visitor 5 stands at x -15 and z -11.5.
        Visitor& visitor = AddVisitor("Walker " + std::to_string(i),
                                      At(-16 + static_cast<float>(i % 4), -12.5f + static_cast<float>(i / 4)));
        in.AddVisitor(visitor, nullptr);
    }
    // Both exits are added up, since the split between them is random while the total is not.
    ASSERT_TRUE(RunUntil([&] { return leftNorth.Count() + leftSouth.Count() == 8; }, 40.0))
        << leftNorth.Count() << " went north and " << leftSouth.Count() << " south";
    // With even odds, all eight take the same way in 2 of 256 draws.
    EXPECT_GT(leftNorth.Count(), 0u);
    EXPECT_GT(leftSouth.Count(), 0u);
}

TEST_F(WayTest, ACachedSelectorLeadsEachVisitorAlongThePathOntoTheOutWayItPicked) {
    // A one-point in-way lets its visitor go right where the cached paths begin.
    auto& junction = Add<StandartWay>("Junction", "{}", {At(-4)});
    Add<StandartWay>("North", "{}", {At(2, -10), At(8, -10)});
    Add<StandartWay>("South", "{}", {At(2, -14), At(8, -14)});
    auto& selector =
        Add<CachedRandomWaySelector>("Crossing", R"({"_inWay": "Junction", "_outWays": ["North", "South"]})");
    // One path for each out-way, in the order of the list: the first leads to North and the second
    // to South.
    ASSERT_EQ(selector.Paths().size(), 2u);
    EXPECT_LT(FlatDistance(selector.Paths()[0].Corners().front(), At(-4)), 0.3f);
    EXPECT_LT(FlatDistance(selector.Paths()[0].Corners().back(), At(2, -10)), 0.3f);
    EXPECT_LT(FlatDistance(selector.Paths()[1].Corners().back(), At(2, -14)), 0.3f);

    // One visitor at a time, so each walk can be followed from start to end.
    for (int i = 0; i < 4; ++i) {
        Visitor& visitor = AddVisitor("Walker " + std::to_string(i), At(-10));
        junction.AddVisitor(visitor, nullptr);
        // The picked way is not known beforehand, so the end is recognised by a stopped agent near
        // either last point. The stop alone is not enough, as it does not say where the visitor
        // is.
        const auto atAnEnd = [&] {
            const Engine::Vector3 at = visitor.GetNode().Position();
            return visitor.Movement()->Agent()->IsStopped() &&
                   (FlatDistance(at, At(8, -10)) < 0.6f || FlatDistance(at, At(8, -14)) < 0.6f);
        };
        const Places went = Destinations(visitor, atAnEnd, 20.0);
        // Must stop the test on a mismatch, because the second place is read next.
        ASSERT_EQ(went.size(), 3u) << "the junction, the out-way's first point and its last";
        // The lane shows which way was picked. The last place has to lie in the same lane, so a
        // path that led to one way while the visitor was handed to the other would fail.
        const float lane = went[1].z;
        EXPECT_TRUE(SamePlaces(went, {At(-4), At(2, lane), At(8, lane)}));
        visitor.Movement()->SilentStop();
        visitor.GetNode().SetActive(false);
    }
}

TEST_F(WayTest, ARestoredVisitorAppearsAtItsSpotAndWalksOnFromTheJoiningPoint) {
    Add<StandartWay>("Pavement", "{}", {At(-2), At(2), At(6)});
    auto& spot = Add<SinglePointWay>("Restore spot",
                                     R"({"_nextWayData": {"NextWay": "Pavement", "NextWayPoint": "Pavement/P1"}})");
    // The spot's own node gives the visitor its position and heading; it has no list of points.
    spot.GetNode().SetPositionAndRotation(At(-6), Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Starts away from the spot and with its agent off, so the checks below can only pass if
    // LoadVisitor moves it and switches the agent on again.
    Visitor& visitor = AddVisitor("Restored", NavigationTests::Places::InsideDoor);
    visitor.Movement()->Agent()->SetEnabled(false);

    spot.LoadVisitor(visitor);
    // No step has run yet, so the visitor must have been put there and not walked.
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), At(-6)), 0.01f);
    EXPECT_LT(Engine::Quaternion::Angle(visitor.GetNode().Rotation(), Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f)),
              0.5f);
    EXPECT_TRUE(visitor.Movement()->Agent()->IsEnabled());
    // The way's own departure is not watched; the walk counts as over when the agent has stopped
    // near the last point.
    const Places went = Destinations(
        visitor,
        [&] {
            return visitor.Movement()->Agent()->IsStopped() && FlatDistance(visitor.GetNode().Position(), At(6)) < 0.6f;
        },
        20.0);
    // P1 is at 2, so the pavement's first point at -2 is left out.
    EXPECT_TRUE(SamePlaces(went, {At(2), At(6)}));
}

TEST_F(WayTest, TheEndOfTheStreetDespawnsItsVisitorsBackToTheirPool) {
    Add<AdvancedWay>("End", R"({"_wayType": "End"})", {At(-2), At(4)});
    // Names a next way but no point on it.
    Add<AdvancedWay>("Spawn", R"({"_wayType": "Begin", "_nextWayData": {"NextWay": "End"}})", {At(-14), At(-8)});
    auto& streets = Add<AdvancedWayGroup>("Streets", R"({"_spawnWays": ["Spawn"], "_endWays": ["End"]})");
    Engine::Node& holder = Level->CreateNode("Visitor pool");
    // Real pooling is needed here, as going home is seen by the pool having one object available
    // again.
    Engine::ObjectPool pool(
        "Visitor", [](Engine::Node& root) { BuildVisitor(root); }, holder);
    Engine::Node& node = pool.Take(NavigationTests::Places::InsideDoor, Engine::Quaternion::Identity());
    Visitor& visitor = *node.GetComponent<Visitor>();
    // Filled in so that the check for an empty list after the despawn means something.
    visitor.Info().ProductsIds = {3, 5};

    streets.AddVisitor(visitor);
    // Checked before the first step: the visitor was taken inside the door and is put at -14 by
    // the group itself.
    EXPECT_LT(FlatDistance(node.Position(), At(-14)), 0.01f) << "a new visitor starts at a spawn way's first point";
    ASSERT_TRUE(RunUntil([&] { return pool.AvailableCount() == 1; }, 30.0)) << "the visitor never went home";
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_TRUE(visitor.Info().ProductsIds.empty()) << "a despawned visitor carries nothing";
    // The despawn must also remove the visitor from the global movement, or a pooled object would
    // still be driven.
    EXPECT_EQ(Global->FirstGroup()->Count() + Global->SecondGroup()->Count(), 0u);
}

TEST_F(WayTest, AnEmptyListIsLoggedNamingItsFieldAndTheVisitorStaysPut) {
    auto& in = Add<StandartWay>("In", "{}", {At(-6)});
    // An empty list is accepted when the component is made and is reported only when a visitor
    // needs a way from it.
    Add<RandomWaySelector>("Dead end", R"({"_inWay": "In", "_outWays": []})");
    auto& streets = Add<AdvancedWayGroup>("No streets", R"({"_spawnWays": []})");
    Visitor& visitor = AddVisitor("Walker", At(-9));
    Engine::LogCapture log;
    // The visitor reaches the only point of In and is let go, which makes the selector look for an
    // out-way and log the first error.
    in.AddVisitor(visitor, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !log.Errors().empty(); }, 10.0));
    // Logs the second error during the call, so no further wait is needed.
    streets.AddVisitor(visitor);
    // The full list is compared, so the order is fixed and a further error would fail the test.
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"RandomWaySelector on 'Dead end': _outWays: IList is null or empty",
                                        "AdvancedWayGroup on 'No streets': _spawnWays: IList is null or empty"}));
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), At(-6)), 0.6f);
}

TEST_F(WayTest, ListenersLeaveTheWaysTheyListenToWhenDestroyed) {
    auto& in = Add<AdvancedWay>("In", "{}", {At(-6)});
    Add<StandartWay>("Out", "{}", {At(6)});
    // One of each kind that subscribes to a way's departures, all attached to the same way.
    Engine::Component* listeners[] = {
        &Add<RandomWaySelector>("Selector", R"({"_inWay": "In", "_outWays": ["Out"]})"),
        &Add<CachedRandomWaySelector>("Cached selector", R"({"_inWay": "In", "_outWays": ["Out"]})"),
        &Add<WayGroup>("Group", R"({"_ways": ["In"]})"),
        &Add<AdvancedWayGroup>("Streets", R"({"_spawnWays": ["In"], "_endWays": ["In"]})"),
    };
    // Four listeners give four handlers, although the street group names In both as a spawn way
    // and as an end way.
    EXPECT_EQ(in.VisitorLeft().Count(), 4u);
    for (Engine::Component* listener : listeners) {
        Engine::Destroy(listener->GetNode());
    }
    // The handlers are counted after a step, once the destroyed nodes are gone. One left behind
    // would be called for an object that no longer exists when In next lets a visitor go.
    Driver.Step();
    EXPECT_EQ(in.VisitorLeft().Count(), 0u);
}

} // namespace
