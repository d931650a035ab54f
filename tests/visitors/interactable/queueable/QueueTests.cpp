/*
 * Follows a single line of three points, and sometimes the first row of the group, through
 * joining, releasing, taking and restoring. A visitor gets the first free point; when the head is
 * released, those behind are assigned one point further forward at once and then walk there, and
 * only the head reports Reached, after it has turned. Most tests line visitors up, attach a
 * recorder and compare the exact event list, so what happened before the recorder existed stays
 * out. Later tests look at a lone point, a queue without points and a scene with empty entries.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/NodeReader.h"
#include "support/visitors/interactable/queueable/QueueSceneTest.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/queueable/Queue.h"
#include "visitors/interactable/queueable/QueueGroup.h"
#include "visitors/interactable/queueable/QueuePoint.h"

namespace QueueTests {
namespace {

using Strings = std::vector<std::string>;

// Adds three visitors that can be lined up and an optional listener that sends released visitors
// away.
class QueueTest : public QueueSceneTest {
protected:
    // A, B and C queued one after another and standing at points 0, 1 and 2.
    void LineUpThree() {
        A = &Spawn("A", NearCheckout);
        B = &Spawn("B", NearCheckout);
        C = &Spawn("C", NearCheckout);
        ASSERT_TRUE(Single->TryAddVisitor(*A));
        ASSERT_TRUE(Single->TryAddVisitor(*B));
        ASSERT_TRUE(Single->TryAddVisitor(*C));
        // Waits until the three stand still, so tests that call this start from a settled line
        // with no walk or turn still pending.
        ASSERT_TRUE(RunUntil([&] { return AllStanding({A, B, C}); }, 15.0)) << "the three never settled in line";
        ASSERT_TRUE(StandsAt(*A, *Single->GetPoint(0)));
        ASSERT_TRUE(StandsAt(*B, *Single->GetPoint(1)));
        ASSERT_TRUE(StandsAt(*C, *Single->GetPoint(2)));
    }

    void TearDown() override {
        // Removed before the base class tears the scene down, while the queue still exists. Tests
        // that did not attach the listener pass a default handle here, so Remove has to accept
        // one.
        Single->VisitorLeft().Remove(_walkAway);
        QueueSceneTest::TearDown();
    }

    // Visitors released with VisitorLeft walk off, as the checkout sends them on.
    void WalkAwayWhenLeft() {
        _walkAway = Single->VisitorLeft().Add([this](Visitor& v) { WalkAway(v); });
    }

    // Null until a test spawns them, either through LineUpThree or by itself.
    Visitor* A = nullptr;
    Visitor* B = nullptr;
    Visitor* C = nullptr;

private:
    Engine::EventHandle _walkAway;
};

// B and C also arrive and stand at their points, yet the list holds only the head's Reached. The
// three counts come first because joining is immediate and arriving is not.
TEST_F(QueueTest, VisitorsJoinAtTheFirstFreePointAndOnlyTheHeadReportsReaching) {
    QueueRecorder events(*Single);
    LineUpThree();
    EXPECT_EQ(events.Events, (Strings{"Count 1", "Count 2", "Count 3", "Reached A"}));
    EXPECT_EQ(Single->VisitorCount(), 3);
    EXPECT_EQ(Single->GetFreePointCount(), 0);
}

TEST_F(QueueTest, ReleasingTheHeadMovesEveryoneUpAndTheNewHeadReachesAfterItsTurn) {
    LineUpThree();
    // Both flags start as true and are expected to be false, so the checks fail if the listener
    // was not called.
    bool movingWhenLeft = true;
    bool heldWhenLeft = true;
    // Added before the walk-away listener, which sets the visitor moving. Looking after that one
    // would find IsMoving true and hide whether the queue had stopped it.
    const Engine::EventHandle onLeft = Single->VisitorLeft().Add([&](Visitor& v) {
        movingWhenLeft = v.Movement()->IsMoving();
        heldWhenLeft = Single->GetPoint(0)->GetVisitor() == &v;
    });
    WalkAwayWhenLeft();
    const Engine::Quaternion headFacing = Single->GetPoint(0)->GetNode().Rotation();
    ASSERT_GT(Engine::Quaternion::Angle(B->GetNode().Rotation(), headFacing), 45.0f)
        << "B must face along the line, so that it has to turn at the head";
    QueueRecorder events(*Single);
    Engine::Vector3 positionAtReached;
    Engine::Quaternion rotationAtReached;
    // Position and rotation are copied during the event; by the time the wait returns they could
    // no longer prove what was true when Reached was raised.
    const Engine::EventHandle watch = Single->Reached().Add([&](Visitor& v) {
        positionAtReached = v.GetNode().Position();
        rotationAtReached = v.GetNode().Rotation();
    });

    ASSERT_TRUE(Single->ToFree());
    EXPECT_EQ(events.Events, (Strings{"Count 2", "Left A"})) << "the count falls before A is handed on";
    // The points are already reassigned when ToFree returns, although B and C have yet to walk: B
    // holds point 0, C point 1, and point 2 is open for a newcomer.
    EXPECT_EQ(Single->GetPoint(0)->GetVisitor(), B);
    EXPECT_EQ(Single->GetPoint(1)->GetVisitor(), C);
    EXPECT_EQ(Single->GetPoint(2)->GetVisitor(), nullptr);
    EXPECT_TRUE(Single->IsFree());
    EXPECT_FALSE(movingWhenLeft) << "the released head is stopped silently before it is handed on";
    EXPECT_FALSE(heldWhenLeft) << "and its point no longer holds it";
    EXPECT_FALSE(IsStanding(*B)) << "B must walk to the head";
    EXPECT_FALSE(IsStanding(*C)) << "C must walk to point 1";

    ASSERT_TRUE(RunUntil([&] { return events.Saw("Reached B"); }, 10.0)) << "B never reached the head";
    EXPECT_EQ(events.Events, (Strings{"Count 2", "Left A", "Reached B"}));
    EXPECT_LT(NavigationTests::FlatDistance(positionAtReached, Single->GetPoint(0)->GetNode().Position()), 0.25f);
    EXPECT_LT(Engine::Quaternion::Angle(rotationAtReached, headFacing), 1.0f)
        << "Reached(B) must come once B has turned to face the counter";
    // C is waited for separately, because its arrival at point 1 raises no event to wait on.
    ASSERT_TRUE(RunUntil([&] { return IsStanding(*C); }, 10.0));
    EXPECT_TRUE(StandsAt(*C, *Single->GetPoint(1)));
    EXPECT_EQ(events.Events.size(), 3u) << "C, behind the head, raises nothing";
    // Both listeners refer to local variables of this test, so they must be gone before those are.
    Single->Reached().Remove(watch);
    Single->VisitorLeft().Remove(onLeft);
}

// The line moves up just as after ToFree; what differs is that the head is returned to the caller
// and no VisitorLeft is raised.
TEST_F(QueueTest, TakingTheNextVisitorHandsTheHeadOverWithoutVisitorLeft) {
    LineUpThree();
    QueueRecorder events(*Single);
    Visitor* next = nullptr;
    ASSERT_TRUE(Single->TryGetNextVisitor(next));
    EXPECT_EQ(next, A);
    EXPECT_FALSE(A->Movement()->IsMoving()) << "the caller gets the head stopped silently";
    // With no VisitorLeft to react to, the test itself sends A off and clears the spot for B.
    WalkAway(*A);
    EXPECT_EQ(events.Events, (Strings{"Count 2"}));
    EXPECT_EQ(Single->GetPoint(0)->GetVisitor(), B);
    EXPECT_EQ(Single->GetPoint(1)->GetVisitor(), C);
    ASSERT_TRUE(RunUntil([&] { return events.Saw("Reached B"); }, 10.0));
}

// The last visitor is taken, so there is no gap to close: A and B keep their points and do not
// start to walk.
TEST_F(QueueTest, TryGetVisitorTakesTheBackOfTheLineAndLeavesTheRestStanding) {
    LineUpThree();
    QueueRecorder events(*Single);
    Visitor* taken = nullptr;
    ASSERT_TRUE(Single->TryGetVisitor(taken));
    EXPECT_EQ(taken, C);
    EXPECT_EQ(events.Events, (Strings{"Count 2"}));
    EXPECT_EQ(Single->GetPoint(2)->GetVisitor(), nullptr);
    EXPECT_FALSE(C->Movement()->IsMoving());
    EXPECT_TRUE(IsStanding(*A));
    EXPECT_TRUE(IsStanding(*B)) << "taking the back moves nobody";
    EXPECT_TRUE(StandsAt(*A, *Single->GetPoint(0)));
    EXPECT_TRUE(StandsAt(*B, *Single->GetPoint(1)));
}

// The return value of ToFree tells only whether somebody was released. Closing gaps is done
// regardless, which is how a line with an empty head gets going again.
TEST_F(QueueTest, CompactionClosesAGapEvenWhenTheHeadIsEmpty) {
    LineUpThree();
    // Free the head behind the queue's back: B and C now stand behind a gap.
    ASSERT_EQ(Single->GetPoint(0)->ToFree(), A);
    // The point was freed directly, so the queue raised no event that could send A away.
    WalkAway(*A);
    QueueRecorder events(*Single);

    EXPECT_FALSE(Single->ToFree()) << "an empty head releases nobody";
    EXPECT_EQ(Single->GetPoint(0)->GetVisitor(), B);
    EXPECT_EQ(Single->GetPoint(1)->GetVisitor(), C);
    EXPECT_EQ(Single->GetPoint(2)->GetVisitor(), nullptr);
    EXPECT_TRUE(events.Events.empty()) << "nothing was released, so nothing is raised";
    // The shift must also start the walks: B reports at the head, while C has to be checked by its
    // standing still.
    ASSERT_TRUE(RunUntil([&] { return events.Saw("Reached B") && IsStanding(*C); }, 10.0));
    EXPECT_TRUE(StandsAt(*B, *Single->GetPoint(0)));
    EXPECT_TRUE(StandsAt(*C, *Single->GetPoint(1)));
}

// Releases that come before any arrival must replace the walks in progress, so that nobody reports
// at a point given up earlier.
TEST_F(QueueTest, ReleasesWhileVisitorsStillWalkKeepTheLineUnbroken) {
    A = &Spawn("A", NearCheckout);
    B = &Spawn("B", NearCheckout);
    C = &Spawn("C", NearCheckout);
    ASSERT_TRUE(Single->TryAddVisitor(*A));
    ASSERT_TRUE(Single->TryAddVisitor(*B));
    ASSERT_TRUE(Single->TryAddVisitor(*C));
    // Ten frames get the visitors under way without giving them time to arrive.
    Driver.StepFrames(10);
    WalkAwayWhenLeft();
    QueueRecorder events(*Single);

    // Before anyone has arrived: A leaves, then B; C ends up alone at the head.
    ASSERT_TRUE(Single->ToFree());
    // The first release gave the head to B, who is still walking. This one releases B in turn and
    // moves C from point 1 to point 0.
    ASSERT_TRUE(Single->ToFree());
    EXPECT_EQ(events.Events, (Strings{"Count 2", "Left A", "Count 1", "Left B"}));
    EXPECT_EQ(Single->GetPoint(0)->GetVisitor(), C);
    EXPECT_EQ(Single->GetPoint(1)->GetVisitor(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return events.Saw("Reached C"); }, 10.0));
    EXPECT_FALSE(events.Saw("Reached A")) << "a released visitor's walk must not report later";
    EXPECT_FALSE(events.Saw("Reached B"));
    EXPECT_TRUE(StandsAt(*C, *Single->GetPoint(0)));
}

// Arrivals are checked for one half of the visitors per frame. A restored visitor already stands
// on its spot, so it reports in whichever of the first two frames looks at its half.
TEST_F(QueueTest, RestoredVisitorsAtEmptyHeadsReachWithinTwoFramesWithoutWalkingOrTurning) {
    // Two visitors made one after the other fall into the two halves of the arrival check, so
    // one of them is looked at in the first frame and the other in the second.
    Visitor& first = Spawn("First", NearRows);
    Visitor& second = Spawn("Second", NearRows);
    // The parity of the id decides the half, so the test makes sense only if one id is even and
    // the other odd.
    ASSERT_NE(first.Movement()->UniqueId() % 2, second.Movement()->UniqueId() % 2);
    QueueRecorder single(*Single);
    QueueRecorder row(*Rows[0]);

    ASSERT_TRUE(Single->TryLoadVisitor(first));
    ASSERT_TRUE(Rows[0]->TryLoadVisitor(second));
    // Bundles a visitor with its head point and recorder, so that one loop can check both in each
    // frame.
    struct Restored {
        Visitor& V;
        QueuePoint& Head;
        const QueueRecorder& Events;
        // Zero means not reached yet, which works because frames are counted from 1.
        int ReachedInFrame = 0;
    };
    Restored restored[] = {{first, *Single->GetPoint(0), single}, {second, *Rows[0]->GetPoint(0), row}};
    // Runs two frames longer than needed, so that a second Reached or a late movement would still
    // be noticed.
    for (int frame = 1; frame <= 4; ++frame) {
        Driver.Step(1.0 / 60.0);
        for (Restored& r : restored) {
            SCOPED_TRACE(r.V.GetNode().Name() + " in frame " + std::to_string(frame));
            EXPECT_TRUE(StandsAt(r.V, r.Head));
            EXPECT_LT(NavigationTests::FlatDistance(r.V.GetNode().Position(), r.Head.GetNode().Position()), 0.01f)
                << "a restored visitor is put on the spot, not walked there";
            // Stores only the first frame in which the event is seen; the recorder keeps it, so
            // the condition would hold in later frames too.
            if (r.ReachedInFrame == 0 && r.Events.Saw("Reached " + r.V.GetNode().Name())) {
                r.ReachedInFrame = frame;
            }
        }
    }
    std::vector<int> frames{restored[0].ReachedInFrame, restored[1].ReachedInFrame};
    // Which visitor belongs to which half depends on the ids handed out. Sorting makes 2 and 1 as
    // good as 1 and 2, while 1 and 1 still fails.
    std::sort(frames.begin(), frames.end());
    EXPECT_EQ(frames, (std::vector<int>{1, 2})) << "each must reach in the frame its half of the check runs";
    EXPECT_EQ(single.Events, (Strings{"Count 1", "Reached First"}));
    EXPECT_EQ(row.Events, (Strings{"Count 1", "Reached Second"}));
}

TEST_F(QueueTest, AFullQueueRefusesAndNothingChanges) {
    LineUpThree();
    Visitor& late = Spawn("Late", NearCheckout);
    // Taken before the attempts, so that the comparison shows whether the refused restore moved
    // the visitor.
    const Engine::Vector3 standing = late.GetNode().Position();
    QueueRecorder events(*Single);

    EXPECT_FALSE(Single->IsFree()) << "the last point is busy";
    EXPECT_EQ(Single->GetFreePointCount(), 0);
    EXPECT_FALSE(Single->TryAddVisitor(late));
    EXPECT_FALSE(Single->TryLoadVisitor(late));
    EXPECT_TRUE(events.Events.empty());
    EXPECT_EQ(Single->VisitorCount(), 3);
    EXPECT_FALSE(late.Movement()->IsMoving());
    EXPECT_EQ(late.GetNode().Position(), standing) << "a refused restore must not place the visitor";
    // Looks at each point, in case the newcomer had replaced somebody while the count stayed at 3.
    for (int i = 0; i < Single->PointCount(); ++i) {
        EXPECT_NE(Single->GetPoint(i)->GetVisitor(), &late);
    }
}

TEST_F(QueueTest, AnEmptyQueueReleasesNobody) {
    QueueRecorder events(*Single);
    // Points at a real visitor first, so that the nullptr afterwards proves the failed call
    // cleared it. It is set again below because the first call has already done so.
    Visitor* visitor = &Spawn("Bystander", NearCheckout);
    EXPECT_FALSE(Single->ToFree());
    EXPECT_FALSE(Single->TryGetNextVisitor(visitor));
    EXPECT_EQ(visitor, nullptr);
    visitor = &Spawn("Another", NearCheckout);
    EXPECT_FALSE(Single->TryGetVisitor(visitor));
    EXPECT_EQ(visitor, nullptr);
    EXPECT_TRUE(events.Events.empty());
    EXPECT_TRUE(Single->IsFree());
    EXPECT_EQ(Single->GetFreePointCount(), 3);
}

// Uses the last point on its own, without the queue, to pin down the order in which it holds a
// visitor and reports a change.
TEST_F(QueueTest, APointTakesOneVisitorAndReportsBusyOnlyOnChanges) {
    QueuePoint& point = *Single->GetPoint(2);
    Visitor& first = Spawn("First", NearCheckout);
    Visitor& second = Spawn("Second", NearCheckout);
    std::vector<bool> busy;
    std::vector<const Visitor*> heldWhenBusy;
    // Records who is held at the time of each report, as the order of the two steps cannot be seen
    // from outside afterwards.
    const Engine::EventHandle handle = point.BusyChanged().Add([&](bool value) {
        busy.push_back(value);
        heldWhenBusy.push_back(point.GetVisitor());
    });

    EXPECT_EQ(point.ToFree(), nullptr) << "a free point has nobody to release";
    ASSERT_TRUE(point.TryAddVisitor(first));
    EXPECT_TRUE(point.IsBusy());
    EXPECT_FALSE(point.TryAddVisitor(second));
    EXPECT_FALSE(point.TryLoadVisitor(second));
    EXPECT_EQ(point.GetVisitor(), &first);
    EXPECT_EQ(point.ToFree(), &first);
    EXPECT_EQ(point.ToFree(), nullptr);
    // Two refused visitors and two releases of a free point lie in between, and none of them may
    // add an entry.
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    // At true the first visitor is not held yet, and at false it has already been let go, so both
    // entries are null.
    EXPECT_EQ(heldWhenBusy, (std::vector<const Visitor*>{nullptr, nullptr}))
        << "busy is raised before the visitor is held, and free after it is let go";
    // The listener writes to vectors local to this test and must not outlive them.
    point.BusyChanged().Remove(handle);
}

TEST_F(QueueTest, AQueueWithoutPointsSaysSoAndTakesNobody) {
    Engine::LogCapture log;
    Engine::Node& node = Level->CreateNode("Bare queue");
    // Added in code without field data, so its list of points is empty.
    auto& queue = node.AddComponent<Queue>();
    Visitor& visitor = Spawn("Visitor", NearCheckout);
    Visitor* taken = nullptr;

    ASSERT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogLevel::Error)[0].find("'Bare queue' has no _points"), std::string::npos);
    // A queue with no points counts as not free, and the calls below must cope with there being no
    // head and no last point.
    EXPECT_FALSE(queue.IsFree());
    EXPECT_FALSE(queue.TryAddVisitor(visitor));
    EXPECT_FALSE(queue.TryLoadVisitor(visitor));
    EXPECT_FALSE(queue.ToFree());
    EXPECT_FALSE(queue.TryGetNextVisitor(taken));
    EXPECT_FALSE(queue.TryGetVisitor(taken));
    EXPECT_EQ(queue.GetFreePointCount(), 0);
}

TEST_F(QueueTest, EmptyEntriesInAQueueSceneAreLeftOutWithAnError) {
    // Both lists contain a null: the group's before its only row, the row's between its two
    // points. The errors are expected for the group first and then for the row.
    constexpr const char* Scene = R"({"nodes": [
      {"name": "Gappy rows", "components": [{"type": "QueueGroup", "fields": {"_queues": [null, "./Gappy row"]}}],
       "children": [
         {"name": "Gappy row", "transform": {"position": [0, 0, -5]},
          "components": [{"type": "Queue", "fields": {"_points": ["./Head", null, "./Back"]}}],
          "children": [{"name": "Head", "components": [{"type": "QueuePoint"}]},
                       {"name": "Back", "transform": {"position": [0, 0, 1]}, "components": [{"type": "QueuePoint"}]}]}]}
    ]})";
    Engine::LogCapture log;
    Engine::NodeReader reader(Engine::ComponentRegistry::Shared());
    reader.ReadScene(*Level, Engine::DataValue::Parse(Scene), "Gappy.json");
    auto& group = *Level->Find("Gappy rows")->GetComponent<QueueGroup>();
    auto& row = *Level->Find("Gappy rows/Gappy row")->GetComponent<Queue>();

    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (Strings{"The queue group 'Gappy rows' has empty entries in _queues; they are left out.",
                       "The queue 'Gappy row' has empty entries in _points; they are left out."}));
    EXPECT_EQ(group.QueueCount(), 1);
    // Of the three entries two remain and close up, so Back moves from index 2 to index 1.
    ASSERT_EQ(row.PointCount(), 2);
    EXPECT_EQ(row.GetPoint(1)->GetNode().Name(), "Back");
    // Two visitors fill the points that are left, which shows that the dropped entries count
    // neither as room for a visitor nor as a free row.
    for (const char* name : {"First", "Second"}) {
        EXPECT_TRUE(group.TryLoadVisitor(Spawn(name, NearCheckout)));
    }
    EXPECT_FALSE(group.IsFree());
    EXPECT_EQ(row.VisitorCount(), 2);
}

} // namespace
} // namespace QueueTests
