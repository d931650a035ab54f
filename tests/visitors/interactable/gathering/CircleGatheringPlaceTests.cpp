/*
 * Checks a gathering place that releases a walking visitor once it is within a set distance of the
 * target point. TryAddVisitor sends the visitor off, and the place then tests distances when the
 * scene's ticker ticks; reaching the target point releases it too. The tests therefore choose
 * through StartTicker whether ticks come by themselves, and read the result from the place's
 * VisitorLeft event and from a log of its events. A ticker must be running before a test can wait
 * for a release at the circle's edge.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "support/visitors/interactable/gathering/GatheringTest.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/gathering/CircleGatheringPlace.h"

namespace {

using Game::Interactable::Gathering::CircleGatheringPlace;
using Game::Visitors::Common::Visitor;
using NavigationTests::FlatDistance;
namespace Places = NavigationTests::Places;

// The shelf approach of CircleGathering.json: a circle of 5 m around the west aisle.
class CircleGatheringPlaceTest : public GatheringTests::GatheringTest {
protected:
    // Place points into the loaded scene, so the base set-up and LoadScene must come before the
    // lookup.
    void SetUp() override {
        GatheringTest::SetUp();
        LoadScene("CircleGathering");
        Place = &Get<CircleGatheringPlace>("Shelf approach");
    }

    float DistanceToTarget(const Visitor& visitor) const {
        return Engine::Vector3::Distance(visitor.GetNode().Position(), Place->TargetPoint().Position());
    }

    CircleGatheringPlace* Place = nullptr;
};

TEST_F(CircleGatheringPlaceTest, TheSceneGivesThePlaceItsCircleAndTicker) {
    EXPECT_EQ(Place->TargetDistance(), 5.0f);
    EXPECT_EQ(&Place->TargetPoint(), &NodeAt("Shelf approach/Target"));
    EXPECT_LT(FlatDistance(Place->TargetPoint().Position(), Places::AisleWest), 1e-4f);
    EXPECT_EQ(StartTicker().Tick().Count(), 1u) << "the place listens to the scene's ticker";

    // The node made here is given no target point, so the log is captured while the component is
    // added.
    Engine::LogCapture unsetTarget;
    Engine::Node& node = Level->CreateNode("Made in code");
    EXPECT_EQ(node.AddComponent<CircleGatheringPlace>().TargetDistance(), 5.0f) << "the designed default";
}

// The visitor walks in from the street; at the first tick that finds it within 5 m of the
// target it is stopped where it stands and handed on, without walking on to the target.
TEST_F(CircleGatheringPlaceTest, AVisitorWithinTheCircleIsStoppedThereAtTheNextTick) {
    StartTicker();
    Visitor& visitor = AddVisitor("Shopper", Places::StreetAtDoor);
    GatheringTests::PlaceLog log(*Place);
    // A distance is never negative, so a value of 0 or more shows that the listener has run.
    float releasedAt = -1.0f;
    Place->VisitorLeft().Add([&](Visitor& left) { releasedAt = DistanceToTarget(left); });
    Place->TryAddVisitor(visitor);

    ASSERT_TRUE(RunUntil([&] { return releasedAt >= 0.0f; }, 10.0)) << "the visitor was never released";
    EXPECT_LT(releasedAt, 5.0f);
    EXPECT_GT(releasedAt, 4.5f) << "a tick comes every 0.05 s, before the visitor is far inside the circle";
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"count:1", "left:Shopper", "count:0"}));
    EXPECT_FALSE(visitor.Movement()->IsMoving());
    EXPECT_TRUE(visitor.Movement()->Agent()->IsStopped());

    const Engine::Vector3 stoppedAt = visitor.GetNode().Position();
    Wait(1.0);
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), stoppedAt), 0.05f) << "a released visitor must stand";
    EXPECT_EQ(log.Count("left:Shopper"), 1);
}

// Without ticks the area is never looked at: the visitor walks all the way to the target.
TEST_F(CircleGatheringPlaceTest, TheCircleIsOnlyTestedAtTicks) {
    // With false the ticker does not tick by itself, which leaves the walk's end as the one way to
    // be released.
    StartTicker(false);
    Visitor& visitor = AddVisitor("Shopper", Places::AisleEast);
    GatheringTests::PlaceLog log(*Place);
    Place->TryAddVisitor(visitor);
    ASSERT_LT(DistanceToTarget(visitor), 5.0f) << "the visitor starts inside the circle";

    Wait(0.5);
    EXPECT_EQ(log.Count("left:Shopper"), 0) << "released without a tick";
    ASSERT_TRUE(RunUntil([&] { return log.Count("left:Shopper") > 0; }, 10.0));
    EXPECT_LT(DistanceToTarget(visitor), 0.6f) << "without ticks only reaching the target releases";
}

TEST_F(CircleGatheringPlaceTest, APlaceThatGoesStopsListeningToTheTicker) {
    auto& ticker = StartTicker();
    ASSERT_EQ(ticker.Tick().Count(), 1u);
    Engine::DestroyImmediate(*Place);
    EXPECT_EQ(ticker.Tick().Count(), 0u);
    // At one tick every 0.05 s this lets about four ticks pass, which would run any callback still
    // tied to the destroyed place.
    Wait(0.2);
}

} // namespace
