/*
 * Checks the objects that each carry one leg of a visitor's walk, and the pool that lends them
 * out. The first tests drive a pool or a single leg by hand; the later ones send visitors along
 * real ways and look at what happens to the leg when it is finished, cut short or loses its way.
 * Those use the pool shared by the whole process, which may already hold objects, so they compare
 * its counts with the ones read beforehand.
 */
#include <gtest/gtest.h>
#include <memory>

#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "support/visitors/ways/WayLevelTest.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/ways/StandartWay.h"
#include "visitors/ways/VisitorMoveToPoint.h"
#include "visitors/ways/VisitorMoveToPointGroup.h"
#include "visitors/ways/VisitorMoveToPointPool.h"

namespace {

using Game::Visitors::Common::Visitor;
using Game::Ways::StandartWay;
using Game::Ways::VisitorMoveToPoint;
using Game::Ways::VisitorMoveToPointPool;
using WayTests::Street::At;

// Idle objects form a queue. After the returns it holds b, c, a; taking two leaves a, and
// returning b puts it behind a, so a comes out before b.
TEST(VisitorMoveToPointPool, HandsOutTheObjectIdleTheLongestFirst) {
    VisitorMoveToPointPool pool;
    VisitorMoveToPoint& a = pool.Take();
    VisitorMoveToPoint& b = pool.Take();
    VisitorMoveToPoint& c = pool.Take();
    EXPECT_EQ(pool.CreatedCount(), 3u) << "an empty pool makes new objects";
    pool.Return(b);
    pool.Return(c);
    pool.Return(a);
    // A second entry for a would let two legs hold the same object at once.
    pool.Return(a);
    EXPECT_EQ(pool.IdleCount(), 3u) << "returning an idle object again changes nothing";
    EXPECT_EQ(&pool.Take(), &b);
    EXPECT_EQ(&pool.Take(), &c);
    pool.Return(b);
    EXPECT_EQ(&pool.Take(), &a);
    EXPECT_EQ(&pool.Take(), &b);
    EXPECT_EQ(pool.CreatedCount(), 3u);
}

// Growing a queue whose front is not at the start of its storage must still keep the order, which
// is why the test moves the front before returning the bulk of the 40 objects.
TEST(VisitorMoveToPointPool, KeepsItsOrderWhileTheQueueGrows) {
    VisitorMoveToPointPool pool;
    std::vector<VisitorMoveToPoint*> taken;
    for (int i = 0; i < 40; ++i) {
        taken.push_back(&pool.Take());
    }
    // Wrap the ring before it grows: two out, two in, then the rest.
    pool.Return(*taken[0]);
    pool.Return(*taken[1]);
    EXPECT_EQ(&pool.Take(), taken[0]);
    for (std::size_t i = 2; i < taken.size(); ++i) {
        pool.Return(*taken[i]);
    }
    // Object 0 was taken out again above, so it now joins at the back and the idle order is 1, 2
    // to 39, then 0.
    pool.Return(*taken[0]);
    EXPECT_EQ(&pool.Take(), taken[1]);
    for (std::size_t i = 2; i < taken.size(); ++i) {
        EXPECT_EQ(&pool.Take(), taken[i]) << "at " << i;
    }
    EXPECT_EQ(&pool.Take(), taken[0]);
    EXPECT_EQ(pool.IdleCount(), 0u);
}

// A callback belongs to the leg it was fetched for. Clearing the object cuts off the old callback
// but keeps the Completed listener, so a freshly fetched callback raises the count from 1 to 2.
TEST(VisitorMoveToPoint, AnArrivalCallbackOfAnEarlierLegReachesNothing) {
    VisitorMoveToPoint point;
    int completions = 0;
    point.Completed().Add([&completions](VisitorMoveToPoint&) { ++completions; });
    const auto first = point.ArrivalCallback();
    first();
    EXPECT_EQ(completions, 1);
    point.Clear();
    first();
    EXPECT_EQ(completions, 1) << "the leg was cleared: its callback must not complete the next one";
    point.ArrivalCallback()();
    EXPECT_EQ(completions, 2);
}

class VisitorMoveToPointTest : public WayTests::WayLevelTest {};

TEST_F(VisitorMoveToPointTest, LegAfterLegReusesThePooledObjects) {
    auto& way = Add<StandartWay>("Way", "{}", {At(-6), At(-3), At(0), At(3), At(6)});
    auto& visitor = AddVisitor("Walker", At(-9));
    VisitorMoveToPointPool& pool = VisitorMoveToPointPool::Shared();
    // Both counts are read before the visitor is sent, since other tests in the process may have
    // used the pool.
    const std::size_t created = pool.CreatedCount();
    const std::size_t idle = pool.IdleCount();
    int left = 0;
    way.VisitorLeft().Add([&left](Game::Visitors::Common::Visitor&) { ++left; });
    way.AddVisitor(visitor, nullptr);
    ASSERT_TRUE(RunUntil([&] { return left > 0; }, 20.0));
    // With an idle object at hand nothing new may be made; with none, one new object is allowed.
    EXPECT_LE(pool.CreatedCount(), created + (idle == 0 ? 1u : 0u)) << "five legs need one object at a time";
    // Objects busy before are still busy and all others are idle. With 3 created and 2 idle at the
    // start, 1 is busy, so 2 must be idle at the end.
    EXPECT_EQ(pool.IdleCount(), pool.CreatedCount() - (created - idle)) << "the last leg's object is back";
}

TEST_F(VisitorMoveToPointTest, AWayDestroyedUnderAWalkingVisitorTakesItsLegBack) {
    auto& way = Add<StandartWay>("Doomed way", "{}", {At(-2), At(6)});
    auto& visitor = AddVisitor("Walker", At(-9));
    way.AddVisitor(visitor, nullptr);
    VisitorMoveToPoint* leg = nullptr;
    // The leg is found by its visitor. The pool owns the objects it made, idle or not, so the
    // pointer is still good after the way has gone.
    for (const std::unique_ptr<VisitorMoveToPoint>& point : VisitorMoveToPointPool::Shared().All()) {
        if (point->GetVisitor() == &visitor) {
            leg = point.get();
        }
    }
    ASSERT_NE(leg, nullptr);
    Driver.StepFrames(10);

    Engine::Destroy(way.GetNode());
    // Destroy is followed by a step before its effects are checked, unlike the DestroyImmediate
    // case further down.
    Driver.Step();
    EXPECT_EQ(leg->GetVisitor(), nullptr) << "the leg must be cleared and idle";
    EXPECT_EQ(leg->Owner(), nullptr);
    // The visitor walks on and arrives; its callback must find nothing to complete.
    int completions = 0;
    const Engine::EventHandle spy = leg->Completed().Add([&completions](VisitorMoveToPoint&) { ++completions; });
    // The agent still heads for the first point, so its stop shows the arrival without any help
    // from the leg.
    const bool arrived = RunUntil([&] { return visitor.Movement()->Agent()->IsStopped(); }, 10.0);
    // The listener refers to a local variable and must not outlive this test.
    leg->Completed().Remove(spy); // the object is shared by every way of the process
    EXPECT_TRUE(arrived) << "the arrival itself is still detected";
    EXPECT_LT(NavigationTests::FlatDistance(visitor.GetNode().Position(), At(-2)), 0.6f);
    EXPECT_EQ(completions, 0);
}

// Every way a leg can end short of its point: the leg must leave the way's count and its object
// must go back to the pool, or the way counts a visitor for ever and a re-sent visitor twice.
TEST_F(VisitorMoveToPointTest, ALegThatEndsShortOfItsPointLeavesTheWay) {
    struct Case {
        const char* Name;
        // A plain function pointer, so the endings cannot capture anything and work only on the
        // visitor passed in.
        void (*End)(Visitor& visitor);
    };
    const Case cases[] = {
        {"despawned", [](Visitor& v) { v.Destroy(); }},
        {"stopped silently", [](Visitor& v) { v.Movement()->SilentStop(); }},
        {"sent elsewhere", [](Visitor& v) { v.Movement()->Move(At(-9)); }},
        {"destroyed", [](Visitor& v) { Engine::DestroyImmediate(v.GetNode()); }},
    };
    auto& way = Add<StandartWay>("Way", "{}", {At(-2), At(6)});
    Engine::Node& holder = Level->CreateNode("Visitor pool");
    Engine::ObjectPool visitors(
        "Visitor", [](Engine::Node& root) { BuildVisitor(root); }, holder);
    VisitorMoveToPointPool& legs = VisitorMoveToPointPool::Shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Visitor& visitor = *visitors.Take(At(-9), Engine::Quaternion::Identity()).GetComponent<Visitor>();
        // The number of legs in use, not idle, is compared, because it stays the same whether the
        // way reuses an object or makes one.
        const std::size_t busyLegs = legs.CreatedCount() - legs.IdleCount();
        way.AddVisitor(visitor, nullptr);
        // Exactly 1 in each round also shows that the round before left nothing in the count.
        ASSERT_EQ(way.VisitorCount(), 1);
        Driver.StepFrames(18); // 0.3 s into the leg

        c.End(visitor);
        // Checked before the next step: the way must drop the leg during the call that ends it.
        EXPECT_EQ(way.VisitorCount(), 0);
        EXPECT_EQ(legs.CreatedCount() - legs.IdleCount(), busyLegs) << "the leg's object must be back in the pool";
        Driver.Step();
    }

    // The pooled visitor goes out again and is counted once, and walks the whole way.
    Visitor& again = *visitors.Take(At(-9), Engine::Quaternion::Identity()).GetComponent<Visitor>();
    int left = 0;
    const Engine::EventHandle spy = way.VisitorLeft().Add([&left](Visitor&) { ++left; });
    way.AddVisitor(again, nullptr);
    EXPECT_EQ(way.VisitorCount(), 1);
    EXPECT_TRUE(RunUntil([&] { return left == 1; }, 20.0));
    EXPECT_EQ(way.VisitorCount(), 0);
    // The way lives on in the level after the local counter is gone.
    way.VisitorLeft().Remove(spy);
}

} // namespace
