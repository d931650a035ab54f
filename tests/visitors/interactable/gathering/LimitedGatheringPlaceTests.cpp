#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "engine/serialization/FieldAccess.h"
#include "support/visitors/interactable/gathering/GatheringTest.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/gathering/LimitedGatheringPlace.h"

namespace {

using Game::Interactable::Gathering::LimitedGatheringPlace;
using Game::Interactable::Gathering::Common::VisitorAppointmentGroup;
using Game::Visitors::Common::Visitor;
using NavigationTests::FlatDistance;
namespace Places = NavigationTests::Places;

using Lines = std::vector<std::string>;

// The storage approach of CircleGathering.json: a plain limited place whose target point stands
// in the storage room, half a metre behind the place's node.
class LimitedGatheringPlaceTest : public GatheringTests::GatheringTest {
protected:
    static constexpr Engine::Vector3 Target{-3.0f, 0.0f, 5.5f};

    void SetUp() override {
        GatheringTest::SetUp();
        LoadScene("CircleGathering");
        StartTicker();
        Place = &Get<LimitedGatheringPlace>("Storage approach");
    }

    // Visitors spread over the sales room, far from the storage room.
    std::vector<Visitor*> AddShoppers(int count) {
        std::vector<Visitor*> shoppers;
        for (int i = 0; i < count; ++i) {
            const Engine::Vector3 at{-8.0f + 1.1f * static_cast<float>(i % 12), 0.0f,
                                     -6.0f + 1.0f * static_cast<float>(i / 12)};
            shoppers.push_back(&AddVisitor("Shopper " + std::to_string(i), at));
        }
        return shoppers;
    }

    LimitedGatheringPlace* Place = nullptr;
};

TEST_F(LimitedGatheringPlaceTest, TheSceneGivesThePlaceItsTargetPoint) {
    EXPECT_EQ(&Place->TargetPoint(), &NodeAt("Storage approach/Target"));
    EXPECT_LT(FlatDistance(Place->TargetPoint().Position(), Target), 1e-4f);
    EXPECT_EQ(Place->VisitorCount(), 0);
}

TEST_F(LimitedGatheringPlaceTest, AVisitorIsHandedOnWhenItReachesTheTargetPoint) {
    Visitor& visitor = AddVisitor("Shopper", {1.0f, 0.0f, 5.0f});
    GatheringTests::PlaceLog log(*Place);
    EXPECT_TRUE(Place->TryAddVisitor(visitor));
    EXPECT_EQ(Place->VisitorCount(), 1);
    EXPECT_EQ(log.Lines, Lines{"count:1"});

    ASSERT_TRUE(RunUntil([&] { return log.Count("left:Shopper") > 0; }, 10.0)) << "the visitor never arrived";
    EXPECT_EQ(log.Lines, (Lines{"count:1", "left:Shopper", "count:0"})) << "VisitorLeft comes before the count";
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), Target), 0.6f);
    EXPECT_EQ(Place->VisitorCount(), 0);
}

// The latest visitor added is given up first; the ones given up are stopped where they stand
// and never reported as left.
TEST_F(LimitedGatheringPlaceTest, TryGetVisitorGivesUpTheLatestFirst) {
    Visitor& first = AddVisitor("First", Places::AisleWest);
    Visitor& second = AddVisitor("Second", Places::AisleEast);
    Place->TryAddVisitor(first);
    Place->TryAddVisitor(second);
    Wait(0.5);
    GatheringTests::PlaceLog log(*Place);

    Visitor* taken = nullptr;
    ASSERT_TRUE(Place->TryGetVisitor(taken));
    EXPECT_EQ(taken, &second);
    ASSERT_TRUE(Place->TryGetVisitor(taken));
    EXPECT_EQ(taken, &first);
    taken = &first;
    EXPECT_FALSE(Place->TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr) << "an empty place gives no visitor";
    EXPECT_EQ(log.Lines, (Lines{"count:1", "count:0"})) << "a count change for each visitor given up, nothing else";

    const Engine::Vector3 stoppedAt = first.GetNode().Position();
    for (Visitor* visitor : {&first, &second}) {
        EXPECT_FALSE(visitor->Movement()->IsMoving()) << visitor->GetNode().Name() << " must be stopped silently";
    }
    Wait(2.0);
    EXPECT_LT(FlatDistance(first.GetNode().Position(), stoppedAt), 0.05f) << "a visitor given up must stand";
    EXPECT_EQ(log.Count("left:First") + log.Count("left:Second"), 0);
}

// However many come, the place takes them all; running GetVisitors to the end takes them all
// back, latest first, with one count change at the end.
TEST_F(LimitedGatheringPlaceTest, NeverRefusesAndDrainsLatestFirst) {
    const std::vector<Visitor*> shoppers = AddShoppers(24);
    for (Visitor* shopper : shoppers) {
        EXPECT_TRUE(Place->TryAddVisitor(*shopper));
    }
    EXPECT_EQ(Place->VisitorCount(), 24);
    Wait(0.2);

    GatheringTests::PlaceLog log(*Place);
    std::vector<Visitor*> drained;
    for (Visitor& visitor : Place->GetVisitors()) {
        drained.push_back(&visitor);
        EXPECT_TRUE(log.Lines.empty()) << "the count change waits for the end of the sequence";
    }
    EXPECT_EQ(drained, std::vector<Visitor*>(shoppers.rbegin(), shoppers.rend()));
    EXPECT_EQ(Place->VisitorCount(), 0);
    EXPECT_EQ(log.Lines, Lines{"count:0"});

    Wait(1.0);
    EXPECT_EQ(log.Lines, Lines{"count:0"}) << "drained visitors are never reported as left";
    for (Visitor* shopper : shoppers) {
        EXPECT_FALSE(shopper->Movement()->IsMoving());
    }
}

// A sequence stopped early has taken only the visitors it handed out; the others walk on.
TEST_F(LimitedGatheringPlaceTest, AnUnfinishedDrainLeavesTheRestWalking) {
    GatheringTests::PlaceLog log(*Place);
    for (Visitor& visitor : Place->GetVisitors()) {
        ADD_FAILURE() << "an empty place yielded " << visitor.GetNode().Name();
    }
    EXPECT_TRUE(log.Lines.empty()) << "draining an empty place raises nothing";

    Visitor& near = AddVisitor("Near", {1.0f, 0.0f, 5.0f});
    Visitor& nearer = AddVisitor("Nearer", {0.0f, 0.0f, 5.0f});
    Visitor& latest = AddVisitor("Latest", {-1.0f, 0.0f, 5.0f});
    for (Visitor* visitor : {&near, &nearer, &latest}) {
        Place->TryAddVisitor(*visitor);
    }
    log.Lines.clear();
    {
        Game::Interactable::Gathering::Common::VisitorSequence visitors = Place->GetVisitors();
        auto it = visitors.begin();
        ASSERT_FALSE(it == visitors.end());
        EXPECT_EQ(&*it, &latest);
    }
    EXPECT_EQ(Place->VisitorCount(), 2);
    EXPECT_TRUE(log.Lines.empty()) << "an unfinished drain raises no count change";

    // Both walk to the one target point; the second has to squeeze past the drained visitor, who
    // stands where it was taken, which takes a while.
    ASSERT_TRUE(RunUntil([&] { return Place->VisitorCount() == 0; }, 20.0)) << "the others never arrived";
    EXPECT_EQ(log.Count("left:Near"), 1);
    EXPECT_EQ(log.Count("left:Nearer"), 1);
    EXPECT_EQ(log.Count("left:Latest"), 0);
}

// Appointments come back to the shared pool and are taken from it again, so a steady stream of
// visitors makes no new ones.
TEST_F(LimitedGatheringPlaceTest, AppointmentsAreReusedFromTheSharedPool) {
    const std::vector<Visitor*> shoppers = AddShoppers(3);
    for (Visitor* shopper : shoppers) {
        Place->TryAddVisitor(*shopper);
    }
    Visitor* taken = nullptr;
    while (Place->TryGetVisitor(taken)) {
    }
    const int pooled = VisitorAppointmentGroup::PooledCount();
    ASSERT_GE(pooled, 3);

    for (Visitor* shopper : shoppers) {
        Place->TryAddVisitor(*shopper);
    }
    EXPECT_EQ(VisitorAppointmentGroup::PooledCount(), pooled - 3) << "the pool must serve the new walks";
    ASSERT_TRUE(RunUntil([&] { return Place->VisitorCount() == 0; }, 20.0)) << "not everyone arrived";
    EXPECT_EQ(VisitorAppointmentGroup::PooledCount(), pooled) << "arrivals must give their appointments back";
}

// A place going away mid-walk stops its walkers, so no later arrival can reach it.
TEST_F(LimitedGatheringPlaceTest, APlaceDestroyedMidWalkStopsItsVisitors) {
    Visitor& visitor = AddVisitor("Shopper", Places::AisleEast);
    Place->TryAddVisitor(visitor);
    Wait(0.5);
    Engine::DestroyImmediate(*Place);
    Place = nullptr;

    EXPECT_FALSE(visitor.Movement()->IsMoving());
    const Engine::Vector3 stoppedAt = visitor.GetNode().Position();
    Wait(1.0);
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), stoppedAt), 0.05f);

    auto& other = Get<LimitedGatheringPlace>("Shelf approach");
    GatheringTests::PlaceLog log(other);
    other.TryAddVisitor(visitor);
    ASSERT_TRUE(RunUntil([&] { return other.VisitorCount() == 0; }, 10.0)) << "the visitor can walk on elsewhere";
    EXPECT_EQ(log.Count("left:Shopper"), 1);
}

// A place whose target point is missing from the scene says so and gathers its visitors at
// its own node instead of failing.
TEST_F(LimitedGatheringPlaceTest, AMissingTargetPointIsReportedAndTheNodeStandsIn) {
    Engine::Node& node = Level->CreateNode("Bare place");
    node.SetActive(false);
    node.SetPosition({1.0f, 0.0f, 5.0f});
    auto& bare = node.AddComponent<LimitedGatheringPlace>();
    Engine::LogCapture capture;
    node.SetActive(true);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors().front().find("'Bare place'"), std::string::npos) << capture.Errors().front();
    EXPECT_NE(capture.Errors().front().find("_targetPoint"), std::string::npos) << capture.Errors().front();

    Visitor& visitor = AddVisitor("Shopper", {-2.0f, 0.0f, 5.0f});
    GatheringTests::PlaceLog log(bare);
    EXPECT_TRUE(bare.TryAddVisitor(visitor));
    ASSERT_TRUE(RunUntil([&] { return log.Count("left:Shopper") > 0; }, 10.0));
    EXPECT_LT(FlatDistance(visitor.GetNode().Position(), node.Position()), 0.6f);
}

} // namespace
