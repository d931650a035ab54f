/*
 * Checks a waiting area that queues visitors inside a rectangle and hands them on in the order
 * they came. A visitor is either added, in which case it walks to a spot and turns before its wait
 * starts, or restored, in which case it stands there waiting at once. The area keeps a pooled
 * record per visitor, and the tests read those records to learn the phase and the start of the
 * wait. Waits are measured on the driver's clock, while the event log uses game time, so the tests
 * choose between the two with care.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/serialization/FieldAccess.h"
#include "support/visitors/interactable/StaysScene.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/wait/VisitorInWaitArea.h"
#include "visitors/interactable/wait/VisitorInWaitAreaPool.h"
#include "visitors/interactable/wait/WaitArea.h"

namespace {

using Game::Interactable::Wait::VisitorInWaitArea;
using Game::Interactable::Wait::VisitorInWaitAreaPool;
using Game::Interactable::Wait::WaitArea;
using Game::Visitors::Common::Visitor;
using VisitorTests::EventLog;
namespace Places = NavigationTests::Places;

// The scene's area: x 6..9, z -3..1, facing like its "Facing" node; 10 s; 4 places.
constexpr float MinX = 6.0f;
// These limits and the waiting time repeat values of the scene's area, so a change there has to be
// made here as well.
constexpr float MaxX = 9.0f;
constexpr float MinZ = -3.0f;
constexpr float MaxZ = 1.0f;
constexpr double WaitingTime = 10.0;
// The ticker looks at the area every 0.05 s of game time, and a frame may pass before it does.
constexpr double TickSlack = 0.1;

// Gives the tests the area, the rotation its visitors must end up with, and helpers that look into
// its queue.
class WaitAreaTest : public VisitorTests::StaysScene {
protected:
    void SetUp() override {
        StaysScene::SetUp();
        Area = &Get<WaitArea>("Wait area");
        Facing = NodeAt("Wait area/Facing").Rotation();
    }

    // The record of a held visitor, or nullptr.
    const VisitorInWaitArea* RecordOf(const Visitor& visitor) const {
        // Searches the queue by the visitor's address. The record returned belongs to the area and
        // goes back to a pool when the visitor is taken, so it should be looked up again rather
        // than kept.
        for (std::size_t i = 0; i < Area->QueuedCount(); ++i) {
            if (Area->QueuedAt(i).Visitor == &visitor) {
                return &Area->QueuedAt(i);
            }
        }
        return nullptr;
    }
    bool IsWaiting(const Visitor& visitor) const {
        // The answer is false both for a visitor that is still walking or turning and for one the
        // area does not hold; tests that care about the difference check RecordOf as well.
        const VisitorInWaitArea* record = RecordOf(visitor);
        return record != nullptr && record->IsWaiting;
    }
    // Inside the rectangle, allowing for an agent that stopped a little short of its spot.
    static void ExpectInside(const Visitor& visitor, float tolerance) {
        const Engine::Vector3 p = visitor.GetNode().Position();
        EXPECT_GE(p.x, MinX - tolerance) << visitor.GetNode().Name();
        EXPECT_LE(p.x, MaxX + tolerance) << visitor.GetNode().Name();
        EXPECT_GE(p.z, MinZ - tolerance) << visitor.GetNode().Name();
        EXPECT_LE(p.z, MaxZ + tolerance) << visitor.GetNode().Name();
    }
    // The clock's time, in the same type as StartWaitTime. It can move without a frame, unlike the
    // game time from Now.
    Engine::DateTime ClockNow() { return Driver.Clock().Now(); }

    WaitArea* Area = nullptr;
    Engine::Quaternion Facing;
};

TEST_F(WaitAreaTest, AVisitorWalksToASpotTurnsWaitsItsTimeOnTheClockAndLeaves) {
    Visitor& patient = AddVisitor("Patient", Places::InsideDoor);
    EventLog log;
    log.Watch(Area->VisitorLeft(), "Left");
    int countWhenLeft = -1;
    // The count is copied inside the event, because checking it after the run could not tell
    // whether it fell before or after the visitor was handed on.
    Area->VisitorLeft().Add([&](Visitor&) { countWhenLeft = Area->VisitorCount().Value(); });

    Area->AddVisitor(patient);
    // A visitor takes up a place as soon as it is added, while still on its way, so 3 of the 4
    // places remain.
    EXPECT_EQ(Area->VisitorCount().Value(), 1);
    EXPECT_EQ(Area->GetFreePlacesCount(), 3);
    EXPECT_TRUE(patient.Movement()->IsMoving());
    ASSERT_NE(RecordOf(patient), nullptr);
    EXPECT_FALSE(RecordOf(patient)->IsWaiting) << "a walking visitor is not waiting yet";

    ASSERT_TRUE(RunUntil([&] { return IsWaiting(patient); }, 10.0)) << "the visitor never began to wait";
    ExpectInside(patient, 0.3f);
    EXPECT_LT(Engine::Quaternion::Angle(patient.GetNode().Rotation(), Facing), 1.0f) << "the visitor faces the way";
    // The times can be compared exactly because no frame runs between the condition becoming true
    // and this line.
    EXPECT_EQ(RecordOf(patient)->StartWaitTime, ClockNow()) << "the wait starts when the turn is done";
    const Engine::DateTime started = ClockNow();

    ASSERT_TRUE(RunUntil([&] { return log.Count("Left") > 0; }, WaitingTime + 1.0));
    const double waited = ClockNow().SecondsSince(started);
    // The wait may never be short, and may be late only by the slack: anything from 10.0 to 10.1 s
    // passes.
    EXPECT_GE(waited, WaitingTime);
    EXPECT_LE(waited, WaitingTime + TickSlack);
    EXPECT_EQ(countWhenLeft, 0) << "the count falls before the visitor is handed on";
    EXPECT_EQ(Area->QueuedCount(), 0u);
}

// The queue order wins over readiness. If Near starts waiting at 3.0 and Early at 4.0, Near has
// done its ten seconds at 13.0 but is held until Early goes at about 14.0.
TEST_F(WaitAreaTest, AVisitorReadyFirstStillLeavesOnlyAfterTheOneInFrontOfIt) {
    // Early is queued first but starts further from the area, so that Near, queued second, is
    // ready before it.
    Visitor& early = AddVisitor("Early", Places::Storage);
    Visitor& near = AddVisitor("Near", Places::AisleEast + Engine::Vector3{2.0f, 0.0f, 0.0f});
    EventLog log;
    log.Watch(Area->VisitorLeft(), "Left");
    Engine::DateTime nearLeft;
    Area->VisitorLeft().Add([&](Visitor& visitor) {
        if (&visitor == &near) {
            nearLeft = ClockNow();
        }
    });
    Area->AddVisitor(early);
    Area->AddVisitor(near);

    ASSERT_TRUE(RunUntil([&] { return IsWaiting(near); }, 10.0));
    ASSERT_FALSE(IsWaiting(early)) << "the scene must let the later visitor turn first";
    const Engine::DateTime nearStarted = ClockNow();
    ASSERT_TRUE(RunUntil([&] { return IsWaiting(early); }, 10.0));
    const Engine::DateTime earlyStarted = ClockNow();
    // The gap must be clearly longer than the area's 0.05 s tick. Otherwise both could fall due in
    // the same tick and leaving together would prove nothing.
    ASSERT_GT(earlyStarted.SecondsSince(nearStarted), 0.2);

    ASSERT_TRUE(RunUntil([&] { return log.Count("Left") == 2; }, WaitingTime + 2.0));
    EXPECT_THAT(log.Names(), ::testing::ElementsAre("Left(Early)", "Left(Near)"));
    EXPECT_EQ(log.Entries()[0].Time, log.Entries()[1].Time) << "the one behind goes at the same tick";
    EXPECT_GE(nearLeft.SecondsSince(earlyStarted), WaitingTime) << "the one behind waited for the one in front";
}

// Fills the area by restoring, which places, turns and starts the wait of each visitor within the
// call. It then shows that TryLoadVisitor respects the limit.
TEST_F(WaitAreaTest, ARestoredVisitorStandsOnASpotTurnedAndWaitsFromNowAndAFullAreaRefuses) {
    EventLog log;
    log.Watch(Area->VisitorLeft(), "Left");
    std::vector<Visitor*> restored;
    for (int i = 0; i < Area->GetPlaceCount(); ++i) {
        restored.push_back(&AddVisitor("Restored " + std::to_string(i), Places::InsideDoor));
        ASSERT_TRUE(Area->TryLoadVisitor(*restored.back())) << "visitor " << i;
        ExpectInside(*restored.back(), 0.05f);
        EXPECT_LT(Engine::Quaternion::Angle(restored.back()->GetNode().Rotation(), Facing), 1.0f);
        EXPECT_TRUE(restored.back()->Movement()->Agent()->IsEnabled());
        EXPECT_TRUE(IsWaiting(*restored.back()));
        EXPECT_EQ(RecordOf(*restored.back())->StartWaitTime, ClockNow());
    }
    EXPECT_TRUE(Area->IsFull());
    EXPECT_EQ(Area->GetFreePlacesCount(), 0);
    Visitor& late = AddVisitor("Late", Places::InsideDoor);
    EXPECT_FALSE(Area->TryLoadVisitor(late));
    EXPECT_EQ(Area->VisitorCount().Value(), 4) << "a refusal changes nothing";
    EXPECT_EQ(RecordOf(late), nullptr);

    // Adding checks nothing: the caller asks IsFull first.
    Area->AddVisitor(late);
    // The fifth visitor goes into an area of four, so keeping to the limit is up to whoever calls
    // AddVisitor.
    EXPECT_EQ(Area->VisitorCount().Value(), 5);

    // The late visitor has to walk and turn before its own ten seconds begin, so four departures
    // mean that the restored ones are out.
    ASSERT_TRUE(RunUntil([&] { return log.Count("Left") == 4; }, WaitingTime + 1.0));
    EXPECT_EQ(log.Entries().front().Who, restored.front()) << "first in, first out";
}

TEST_F(WaitAreaTest, TakingGivesTheOldestVisitorStopsItIfItWasWalkingAndRaisesNothing) {
    Visitor& walking = AddVisitor("Walking", Places::InsideDoor);
    Visitor& restored = AddVisitor("Restored", Places::Storage);
    EventLog log;
    log.Watch(Area->VisitorLeft(), "Left");
    Area->AddVisitor(walking);
    ASSERT_TRUE(Area->TryLoadVisitor(restored));
    Wait(0.5);
    // Read while the area still holds both records. The pool is shared, so only the difference of
    // two is checked and not a total.
    const std::size_t idleBefore = VisitorInWaitAreaPool::Shared().IdleCount();

    Visitor* taken = nullptr;
    ASSERT_TRUE(Area->TryGetVisitor(taken));
    EXPECT_EQ(taken, &walking) << "the oldest goes first";
    EXPECT_FALSE(walking.Movement()->IsMoving()) << "a visitor on its way is stopped silently";
    EXPECT_EQ(Area->VisitorCount().Value(), 1);
    ASSERT_TRUE(Area->TryGetVisitor(taken));
    EXPECT_EQ(taken, &restored);
    // A failed take also clears the output: taken still pointed to the restored visitor before
    // this call.
    EXPECT_FALSE(Area->TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr);
    EXPECT_EQ(Area->VisitorCount().Value(), 0);
    EXPECT_EQ(VisitorInWaitAreaPool::Shared().IdleCount(), idleBefore + 2) << "the records go back to the pool";

    // The walk that was cut short never calls back into the area.
    Wait(WaitingTime + 1.0);
    EXPECT_THAT(log.Names(), ::testing::IsEmpty());
    const std::size_t created = VisitorInWaitAreaPool::Shared().CreatedCount();
    Area->AddVisitor(walking);
    // The creation count does not move, so the record for this visitor came from those returned
    // above.
    EXPECT_EQ(VisitorInWaitAreaPool::Shared().CreatedCount(), created) << "a parked record is used again";
}

TEST_F(WaitAreaTest, TheWaitIsMeasuredOnTheWallClockAndGoesOnWhileTheGameIsPaused) {
    Visitor& restored = AddVisitor("Restored", Places::InsideDoor);
    EventLog log;
    log.Watch(Area->VisitorLeft(), "Left");
    ASSERT_TRUE(Area->TryLoadVisitor(restored));
    // Part of the wait passes normally first, and the visitor must still be there after 1 of its
    // 10 seconds.
    Wait(1.0);
    EXPECT_EQ(log.Count("Left"), 0);

    // The application was away for longer than the wait, without a frame.
    Driver.Clock().Advance(WaitingTime);
    const double resumed = Now();
    // The clock has now moved 11 s but the game only 1 s. An area counting game time would need 9
    // more seconds and miss this limit of one second.
    ASSERT_TRUE(RunUntil([&] { return log.Count("Left") > 0; }, 1.0));
    EXPECT_LE(log.First("Left")->Time - resumed, TickSlack) << "the visitor leaves at the first tick after the pause";
}

TEST_F(WaitAreaTest, AnAreaWithInfiniteTimeKeepsItsVisitorsUntilTheyAreTaken) {
    // Set on the running area before a visitor comes in. The area is not initialised again, so the
    // flag has to be read while it works.
    Engine::FieldAccess::Set(*Area, "_isInfiniteTime", true);
    EventLog log;
    log.Watch(Area->VisitorLeft(), "Left");
    Visitor& restored = AddVisitor("Restored", Places::InsideDoor);
    ASSERT_TRUE(Area->TryLoadVisitor(restored));
    // Fifteen seconds, half as long again as the normal wait, with no departure.
    Wait(WaitingTime + 5.0);
    EXPECT_EQ(log.Count("Left"), 0);
    EXPECT_EQ(Area->VisitorCount().Value(), 1);
}

TEST_F(WaitAreaTest, APlaceCountOfMinusOneMeansFiveHundredPlaces) {
    Engine::Node& node = Level->CreateNode("Unlimited area");
    // The node stays inactive while the component is added and its fields are written, so the area
    // starts up only once it is complete.
    node.SetActive(false);
    node.CreateChild("Top left").SetPosition({-3.0f, 0.0f, -3.0f});
    node.CreateChild("Bottom right").SetPosition({1.0f, 0.0f, -6.0f});
    auto& area = node.AddComponent<WaitArea>();
    // The paths are relative to the area's own node: "./Top left" is a child, and "." is the node
    // itself, whose rotation the visitors take. The place count is not written, so the test runs
    // on the component's default.
    Engine::FieldAccess::Set(area, "_topLeftPoint", "./Top left");
    Engine::FieldAccess::Set(area, "_bottomRightPoint", "./Bottom right");
    Engine::FieldAccess::Set(area, "_rotatePoint", ".");
    Engine::FieldAccess::Set(area, "_waitingTimeInSeconds", 10.0);
    node.SetActive(true);

    EXPECT_TRUE(area.IsInfinityPlaces());
    EXPECT_EQ(area.GetPlaceCount(), WaitArea::InfinityPlaceCount);
    // The argument is a number of visitors to judge instead of the present one: 499 leaves one
    // place free, 500 leaves none.
    EXPECT_FALSE(area.IsFull(499));
    EXPECT_TRUE(area.IsFull(500));
    // Stand-ins without a movement are enough to fill the places.
    Engine::Node& crowd = Level->CreateNode("Crowd");
    for (int i = 0; i < WaitArea::InfinityPlaceCount; ++i) {
        Visitor& visitor = crowd.CreateChild("Visitor " + std::to_string(i)).AddComponent<Visitor>();
        ASSERT_TRUE(area.TryLoadVisitor(visitor)) << "visitor " << i;
    }
    EXPECT_TRUE(area.IsFull());
    EXPECT_EQ(area.GetFreePlacesCount(), 0);
    EXPECT_EQ(area.VisitorCount().Value(), 500);
    // The visitor after the last place is refused, so even an area called unlimited has a hard
    // end.
    EXPECT_FALSE(area.TryLoadVisitor(crowd.CreateChild("One more").AddComponent<Visitor>()));
}

} // namespace
