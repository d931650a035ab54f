/*
 * Runs visitors through an inspection place with two points, a plain one that comes first and one
 * that also turns its visitor. Most tests let a visitor in through the place or directly through a
 * point, advance the scene until a logged event appears, and then compare the event times and the
 * state of the point. An ordinary stay runs from walking through arrival, VisitorTakenAway and the
 * timer to VisitorLeft; a restored visitor skips the walk and the announcement. Taking a visitor
 * out early or destroying the place has to cut that path off without a later event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/serialization/FieldAccess.h"
#include "support/visitors/interactable/StaysScene.h"
#include "visitors/common/RotationMovement.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/inspection/InspectionPlace.h"
#include "visitors/interactable/inspection/InspectionPoint.h"
#include "visitors/interactable/inspection/RotateInspectionPoint.h"

namespace {

using Game::Interactable::Inspection::InspectionPlace;
using Game::Interactable::Inspection::InspectionPoint;
using Game::Interactable::Inspection::RotateInspectionPoint;
using Game::Visitors::Common::RotationMovement;
using Game::Visitors::Common::Visitor;
using NavigationTests::FlatDistance;
using VisitorTests::EventLog;
namespace Places = NavigationTests::Places;

// The slack a stay may overrun by: the ticker counts timers down in steps of 0.05 s, and an
// arrival is seen at most two frames late.
constexpr double TickSlack = 0.1;

class InspectionPlaceTest : public VisitorTests::StaysScene {
protected:
    // The base set-up comes first because the lookups need its scene. The fixture only keeps
    // pointers to components that the scene holds. Shelf 2 east is the point the place tries
    // first, Shelf 3 west the one it tries next, and several tests rely on that order.
    void SetUp() override {
        StaysScene::SetUp();
        Place = &Get<InspectionPlace>("Inspection place");
        Plain = &Get<InspectionPoint>("Inspection place/Shelf 2 east");
        Turning = &Get<RotateInspectionPoint>("Inspection place/Shelf 3 west");
    }

    InspectionPlace* Place = nullptr;
    InspectionPoint* Plain = nullptr;
    RotateInspectionPoint* Turning = nullptr;
};

// The stay is measured between two logged events, so the time spent walking to the shelf does not
// count towards it.
TEST_F(InspectionPlaceTest, AVisitorIsTakenAwayOnArrivalAndLeavesAfterAStayOfAboutTwoSeconds) {
    Visitor& shopper = AddVisitor("Shopper", Places::InsideDoor);
    EventLog log;
    log.Watch(Plain->VisitorTakenAway(), "TakenAway");
    log.Watch(Place->VisitorLeft(), "Left");
    bool pointFreeWhenLeft = false;
    // The point is sampled inside the event, since a check after the wait could not tell whether
    // it was freed before or after the listeners were called.
    Place->VisitorLeft().Add([&](Visitor&) { pointFreeWhenLeft = !Plain->IsBusy() && Plain->GetVisitor() == nullptr; });

    ASSERT_TRUE(Place->TryAddVisitor(shopper));
    EXPECT_EQ(Plain->GetVisitor(), &shopper) << "the first point in order takes the visitor";
    EXPECT_TRUE(Plain->IsBusy());
    EXPECT_FALSE(Turning->IsBusy());

    ASSERT_TRUE(RunUntil([&] { return log.Count("TakenAway") > 0; }, 10.0)) << "the visitor never arrived";
    EXPECT_LT(FlatDistance(shopper.GetNode().Position(), Plain->GetNode().Position()), 0.3f);
    EXPECT_TRUE(Plain->Timer()->IsActive()) << "the stay starts on arrival";
    EXPECT_EQ(log.Count("Left"), 0);

    ASSERT_TRUE(RunUntil([&] { return log.Count("Left") > 0; }, 5.0)) << "the visitor never left";
    // An arrival at 4.0 and a departure at 6.1 give a stay of 2.1, which lies within the accepted
    // 1.7 to 2.4. Only the upper bound gets the slack, because late ticks make a stay longer, not
    // shorter.
    const double stay = log.First("Left")->Time - log.First("TakenAway")->Time;
    EXPECT_GE(stay, 1.7);
    EXPECT_LE(stay, 2.3 + TickSlack);
    EXPECT_EQ(log.First("Left")->Who, &shopper);
    EXPECT_TRUE(pointFreeWhenLeft) << "listeners of VisitorLeft must see the point free";
    // An exact match of the list also rules out a second announcement or a second departure.
    EXPECT_THAT(log.Names(), ::testing::ElementsAre("TakenAway(Shopper)", "Left(Shopper)"));
}

// With two points, the place turns busy at the second visitor and refuses the third. Taking one
// out makes it free again.
TEST_F(InspectionPlaceTest, IsBusyOnlyWhileNoPointIsFreeAndThenRefuses) {
    EventLog log;
    log.WatchBusy(Place->BusyChanged(), "Busy");
    Visitor& first = AddVisitor("First", Places::InsideDoor);
    Visitor& second = AddVisitor("Second", Places::AisleEast);
    Visitor& third = AddVisitor("Third", Places::AisleWest);

    ASSERT_TRUE(Place->TryAddVisitor(first));
    EXPECT_FALSE(Place->IsBusy());
    EXPECT_TRUE(Place->IsAvailablePlace());
    ASSERT_TRUE(Place->TryAddVisitor(second));
    EXPECT_EQ(Turning->GetVisitor(), &second) << "the second visitor goes to the next free point";
    EXPECT_TRUE(Place->IsBusy());
    EXPECT_FALSE(Place->IsAvailablePlace());
    EXPECT_FALSE(Place->TryAddVisitor(third)) << "a busy place refuses";
    EXPECT_FALSE(Place->TryLoadVisitor(third)) << "a busy place refuses a restored visitor too";
    EXPECT_FALSE(third.Movement()->IsMoving()) << "a refused visitor is left alone";

    Visitor* taken = nullptr;
    // No point is named here: the place picks the first one that holds a visitor, which empties
    // Plain and so ends the busy state.
    ASSERT_TRUE(Place->TryGetVisitor(taken));
    EXPECT_EQ(taken, &first) << "the first point in order gives up its visitor";
    EXPECT_FALSE(Place->IsBusy());
    // The first visitor must not show up in this log, as one point was still free then. Busy is
    // raised once when the last point fills and once when a point opens.
    EXPECT_THAT(log.Names(), ::testing::ElementsAre("Busy(true)", "Busy(false)"));
}

TEST_F(InspectionPlaceTest, AClosedPlaceAndABusyPointRefuseAndAnEmptyPlaceGivesNobody) {
    Visitor& shopper = AddVisitor("Shopper", Places::InsideDoor);
    Visitor& other = AddVisitor("Other", Places::AisleEast);

    // The pointer starts out non-null, so the check for nullptr proves that a failed take clears
    // it.
    Visitor* taken = &shopper;
    EXPECT_FALSE(Place->TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr);

    Place->SetIsOpen(false);
    EXPECT_FALSE(Place->TryAddVisitor(shopper));
    EXPECT_FALSE(Place->TryLoadVisitor(shopper));
    EXPECT_FALSE(Plain->IsBusy());
    // Reopened before the point is tried on its own, so that closing plays no part in the refusals
    // below.
    Place->SetIsOpen(true);

    // Going straight to the point skips the place's choice; through the place, the second visitor
    // would have gone to the turning point.
    ASSERT_TRUE(Plain->TryAddVisitor(shopper));
    EXPECT_FALSE(Plain->TryAddVisitor(other));
    EXPECT_FALSE(Plain->TryLoadVisitor(other));
    EXPECT_EQ(Plain->GetVisitor(), &shopper);
}

// No arrival is announced for a restored visitor, so its stay is timed from the moment of loading.
TEST_F(InspectionPlaceTest, ARestoredVisitorIsPlacedAtOnceIsNotTakenAwayAndLeavesWithinTheShortenedStay) {
    EventLog log;
    log.Watch(Plain->VisitorTakenAway(), "TakenAway");
    log.Watch(Place->VisitorLeft(), "Left");
    // Several restores, so that the spread of the shortened stay shows.
    for (int i = 0; i < 6; ++i) {
        Visitor& restored = AddVisitor("Restored " + std::to_string(i), Places::Storage);
        // Each round relies on the previous visitor having left, because only then is Plain, the
        // first in order, free to take the new one.
        ASSERT_TRUE(Place->TryLoadVisitor(restored));
        ASSERT_EQ(Plain->GetVisitor(), &restored);
        EXPECT_LT(FlatDistance(restored.GetNode().Position(), Plain->GetNode().Position()), 0.05f);
        EXPECT_TRUE(restored.Movement()->Agent()->IsEnabled()) << "a restored visitor stands on its agent";
        EXPECT_FALSE(restored.Movement()->IsMoving()) << "a restored visitor does not walk";
        const double loaded = Now();
        // The log is kept across rounds, so the wait compares with the count before the round: the
        // third restore starts at 2 and waits for 3.
        const int leftBefore = log.Count("Left");
        ASSERT_TRUE(RunUntil([&] { return log.Count("Left") > leftBefore; }, 3.0)) << "restore " << i;
        // The newest entry is this round's Left, since the wait has just ended on it and no
        // TakenAway is expected in the log.
        const double stay = log.Entries().back().Time - loaded;
        // The lower bound is far below the 1.7 of a full stay because a restored stay is cut short
        // by a varying amount. The upper bound stays that of a full one.
        EXPECT_GE(stay, 0.3) << "restore " << i;
        EXPECT_LE(stay, 2.3 + TickSlack) << "restore " << i;
    }
    EXPECT_EQ(log.Count("TakenAway"), 0) << "restored visitors are not announced";
}

// Selects the moment of the take: on the way to the point, or during the stay once the visitor has
// arrived.
struct TakeCase {
    const char* Name;
    bool WaitForArrival;
};

class InspectionTakeTest : public InspectionPlaceTest, public ::testing::WithParamInterface<TakeCase> {};

// Taking a visitor must cancel whatever is pending at that moment, which is the walk in one case
// and the running timer in the other.
TEST_P(InspectionTakeTest, ATakenVisitorIsStoppedFreesItsPointAndNeverLeavesByItself) {
    Visitor& shopper = AddVisitor("Shopper", Places::InsideDoor);
    EventLog log;
    log.Watch(Plain->VisitorTakenAway(), "TakenAway");
    log.Watch(Place->VisitorLeft(), "Left");
    log.WatchBusy(Plain->BusyChanged(), "PointBusy");
    ASSERT_TRUE(Place->TryAddVisitor(shopper));
    if (GetParam().WaitForArrival) {
        ASSERT_TRUE(RunUntil([&] { return log.Count("TakenAway") > 0; }, 10.0));
        // Half a second is well under the shortest stay of 1.7, so the timer is still running when
        // the visitor is taken.
        Wait(0.5);
    } else {
        Wait(0.3);
    }

    Visitor* taken = nullptr;
    ASSERT_TRUE(Place->TryGetVisitor(taken));
    EXPECT_EQ(taken, &shopper);
    EXPECT_FALSE(Plain->IsBusy());
    EXPECT_EQ(Plain->GetVisitor(), nullptr);
    EXPECT_FALSE(Plain->Timer()->IsActive());
    EXPECT_FALSE(shopper.Movement()->IsMoving()) << "the visitor is stopped silently";
    EXPECT_TRUE(shopper.Movement()->Agent()->IsStopped());

    // The count differs by case, as the inspecting visitor has already been announced once.
    // Comparing with a snapshot lets both cases share the check.
    const int takenAway = log.Count("TakenAway");
    // Four seconds outlast the longest accepted stay of 2.4, so a timer left running would show up
    // as a Left.
    Wait(4.0);
    EXPECT_EQ(log.Count("Left"), 0) << "a taken visitor does not leave the place";
    EXPECT_EQ(log.Count("TakenAway"), takenAway) << "a taken visitor does not arrive later";
    // Exactly one release: neither the take nor the time after it may report the point free again.
    EXPECT_EQ(log.Count("PointBusy(false)"), 1);
}

// The case name becomes the suffix of the test name, so it must be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(WhileWalkingOrInspecting, InspectionTakeTest,
                         ::testing::Values(TakeCase{"WhileWalking", false}, TakeCase{"WhileInspecting", true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(InspectionPlaceTest, ATurningPointTurnsTheVisitorToItsFacingBeforeTakingItAway) {
    Visitor& shopper = AddVisitor("Shopper", Places::InsideDoor);
    float angleAtTakenAway = -1.0f;
    // Starts as true so that the check for false can pass only if the listener really ran.
    bool timerRanAtTakenAway = true;
    // Both values are read during the event, because the timer starts right afterwards and a later
    // look would find it active.
    Turning->VisitorTakenAway().Add([&](Visitor& visitor) {
        angleAtTakenAway = Engine::Quaternion::Angle(visitor.GetNode().Rotation(), Turning->GetNode().Rotation());
        timerRanAtTakenAway = Turning->Timer()->IsActive();
    });
    EventLog log;
    log.Watch(Turning->VisitorTakenAway(), "TakenAway");
    log.Watch(Turning->VisitorLeft(), "Left");

    ASSERT_TRUE(Turning->TryAddVisitor(shopper));
    auto& rotation = *shopper.GetNode().GetComponent<RotationMovement>();
    // Stopping at the start of the turn catches the state between arrival and announcement, where
    // the visitor stands at the point but has not been reported.
    ASSERT_TRUE(RunUntil([&] { return rotation.IsRotating(); }, 10.0)) << "the visitor never began to turn";
    EXPECT_EQ(log.Count("TakenAway"), 0) << "the visitor is taken away only once it has turned";
    EXPECT_LT(FlatDistance(shopper.GetNode().Position(), Turning->GetNode().Position()), 0.3f);

    ASSERT_TRUE(RunUntil([&] { return log.Count("TakenAway") > 0; }, 1.0));
    EXPECT_LT(angleAtTakenAway, 1.0f) << "the visitor must face the point's rotation";
    EXPECT_FALSE(timerRanAtTakenAway) << "the stay starts after VisitorTakenAway";
    EXPECT_TRUE(Turning->Timer()->IsActive());
    // The limit of 3.0 leaves room for the longest stay of 2.4.
    ASSERT_TRUE(RunUntil([&] { return log.Count("Left") > 0; }, 3.0));
}

TEST_F(InspectionPlaceTest, AVisitorTakenFromATurningPointInTheMiddleOfItsTurnStopsTurning) {
    Visitor& shopper = AddVisitor("Shopper", Places::InsideDoor);
    EventLog log;
    log.Watch(Turning->VisitorTakenAway(), "TakenAway");
    ASSERT_TRUE(Turning->TryAddVisitor(shopper));
    auto& rotation = *shopper.GetNode().GetComponent<RotationMovement>();
    ASSERT_TRUE(RunUntil([&] { return rotation.IsRotating(); }, 10.0));

    Visitor* taken = nullptr;
    // The take falls between arrival and announcement, so neither a walk nor a timer is there to
    // cancel, only the turn.
    ASSERT_TRUE(Turning->TryGetVisitor(taken));
    EXPECT_EQ(taken, &shopper);
    EXPECT_FALSE(rotation.IsRotating());
    // The test above expects a turn to finish within 1.0, so two seconds are enough for a turn
    // that was not cancelled to report.
    Wait(2.0);
    EXPECT_EQ(log.Count("TakenAway"), 0);
    EXPECT_FALSE(Turning->IsBusy());
}

TEST_F(InspectionPlaceTest, AnInfinitePointKeepsItsVisitorUntilItIsTaken) {
    // The field is set by name, and before the visitor is added, so that it already holds when the
    // stay begins.
    Engine::FieldAccess::Set(*Plain, "_isInfiniteTime", true);
    Visitor& shopper = AddVisitor("Shopper", Places::InsideDoor);
    EventLog log;
    log.Watch(Plain->VisitorTakenAway(), "TakenAway");
    log.Watch(Place->VisitorLeft(), "Left");
    ASSERT_TRUE(Place->TryAddVisitor(shopper));
    ASSERT_TRUE(RunUntil([&] { return log.Count("TakenAway") > 0; }, 10.0));
    EXPECT_FALSE(Plain->Timer()->IsActive()) << "an infinite stay has no timer";
    // Six seconds are more than twice the longest timed stay, so a departure by timer would have
    // happened by now.
    Wait(6.0);
    EXPECT_EQ(log.Count("Left"), 0);
    EXPECT_EQ(Plain->GetVisitor(), &shopper);

    Visitor* taken = nullptr;
    ASSERT_TRUE(Place->TryGetVisitor(taken));
    EXPECT_EQ(taken, &shopper);
    EXPECT_EQ(log.Count("Left"), 0);
}

TEST_F(InspectionPlaceTest, DestroyLetsEveryVisitorGoWithoutVisitorLeftAndStopsListening) {
    Visitor& walking = AddVisitor("Walking", Places::InsideDoor);
    Visitor& restored = AddVisitor("Restored", Places::Storage);
    EventLog log;
    log.Watch(Place->VisitorLeft(), "Left");
    ASSERT_TRUE(Place->TryAddVisitor(walking));
    // Plain is held by the walking visitor, so the restored one goes to Turning. Destroy therefore
    // meets one visitor on its way and one in its stay.
    ASSERT_TRUE(Place->TryLoadVisitor(restored));

    Place->Destroy();
    EXPECT_FALSE(Plain->IsBusy());
    EXPECT_FALSE(Turning->IsBusy());
    EXPECT_FALSE(walking.Movement()->IsMoving());
    // Points used on their own afterwards are no longer heard by the place.
    ASSERT_TRUE(Turning->TryLoadVisitor(restored));
    // Long enough for the stay on Turning to run out; if the place still listened to the point, it
    // would pass the departure on as Left.
    Wait(3.0);
    EXPECT_EQ(log.Count("Left"), 0);
}

} // namespace
