/*
 * Runs a rest place and its two seats in a navigation scene and checks how visitors arrive, stay
 * and leave. A visitor gets in either by walking to a seat's approach spot or by being restored
 * straight onto the seat, and gets out when the seat's timer ends, when it is taken, or when the
 * place is destroyed. The tests drive simulated time with RunUntil and Wait, and read an event log
 * to see what was raised and when. Seats are filled directly where a test needs a particular one,
 * because the place shuffles its seats for each visitor it is offered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/serialization/FieldAccess.h"
#include "support/visitors/interactable/StaysScene.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/gathering/GatheringPoint.h"
#include "visitors/interactable/rest/RestPlace.h"
#include "visitors/interactable/rest/RestPoint.h"

namespace {

using Game::Interactable::Gathering::GatheringPoint;
using Game::Interactable::Rest::RestPlace;
using Game::Interactable::Rest::RestPoint;
using Game::Visitors::Common::Visitor;
using NavigationTests::FlatDistance;
using VisitorTests::EventLog;
namespace Places = NavigationTests::Places;

// Widens only the upper limit of a stay: a seat time of at most 2.3 s may be seen as up to 2.4 s,
// while the lower limit stays strict.
constexpr double TickSlack = 0.1;

// Where the visitor sits (its agent is off, so the height is the seat's own).
bool Near(Engine::Vector3 a, Engine::Vector3 b, float tolerance) {
    // Height has a check of its own, so a point straight above the other still fails: with a
    // tolerance of 0.01, a height difference of 0.02 is enough.
    return FlatDistance(a, b) < tolerance && std::abs(a.y - b.y) < tolerance;
}

// Place owns the two seats under test: Timed lets its visitor go by itself, Infinite holds it
// until it is taken. The pointers are borrowed from the scene and looked up again for each test.
class RestPlaceTest : public VisitorTests::StaysScene {
protected:
    void SetUp() override {
        // The base set-up must run first, because the look-ups below search the scene it builds.
        StaysScene::SetUp();
        Place = &Get<RestPlace>("Rest place");
        Timed = &Get<RestPoint>("Rest place/Seat A");
        Infinite = &Get<RestPoint>("Rest place/Seat B");
    }

    // The point must have a child node called "Seat", since the result of Find is dereferenced
    // unchecked; OutputOf needs "Output" in the same way.
    Engine::Vector3 SeatOf(const RestPoint& point) { return point.GetNode().Find("Seat")->Position(); }
    Engine::Vector3 OutputOf(const RestPoint& point) { return point.GetNode().Find("Output")->Position(); }

    // The place taken down and set up again with other designer values.
    void Reconfigure(int placeCount, bool seatBInfinite) {
        // The values are written between Destroy and Init so that the place starts over with them.
        // Both callers do this before they subscribe to events or bring in a visitor.
        Place->Destroy();
        Engine::FieldAccess::Set(*Place, "_placeCount", placeCount);
        Engine::FieldAccess::Set(*Infinite, "_isInfiniteTime", seatBInfinite);
        Place->Init();
    }

    RestPlace* Place = nullptr;
    RestPoint* Timed = nullptr;
    RestPoint* Infinite = nullptr;
};

// Follows one whole stay on the timed seat: accepted, walking, seated, standing up. State that
// matters at the instant of an event is copied inside a handler, because later frames could change
// it before the test reads it.
TEST_F(RestPlaceTest, AVisitorApproachesIsSeatedWithItsAgentOffRestsAndStandsUpAtTheOutputSpot) {
    Visitor& tired = AddVisitor("Tired", Places::InsideDoor);
    GatheringPoint& approach = *Timed->InputPoint();
    EventLog log;
    log.Watch(Timed->VisitorTakenAway(), "TakenAway");
    log.Watch(Timed->VisitorLeft(), "Left");
    Engine::Vector3 positionWhenSeated;
    // Starts as the opposite of the expected value, so a handler that never ran would fail the
    // check below. The two flags for leaving are set up the same way.
    bool agentOnWhenSeated = true;
    Timed->VisitorTakenAway().Add([&](Visitor& visitor) {
        positionWhenSeated = visitor.GetNode().Position();
        agentOnWhenSeated = visitor.Movement()->Agent()->IsEnabled();
    });
    bool agentOnWhenLeft = false;
    bool pointFreeWhenLeft = false;
    Timed->VisitorLeft().Add([&](Visitor& visitor) {
        agentOnWhenLeft = visitor.Movement()->Agent()->IsEnabled();
        pointFreeWhenLeft = !Timed->IsBusy();
    });

    ASSERT_TRUE(Timed->TryAddVisitor(tired));
    // The seat counts as busy from the moment it accepts, long before anyone sits. During the walk
    // the seat and its approach spot both name the same visitor, and only IsSeated tells the two
    // phases apart.
    EXPECT_TRUE(Timed->IsBusy());
    EXPECT_EQ(Timed->GetVisitor(), &tired);
    EXPECT_EQ(approach.GetVisitor(), &tired) << "the visitor walks to the approach spot first";
    EXPECT_FALSE(Timed->IsSeated());

    ASSERT_TRUE(RunUntil([&] { return log.Count("TakenAway") > 0; }, 10.0)) << "the visitor was never seated";
    EXPECT_TRUE(Near(positionWhenSeated, SeatOf(*Timed), 0.01f)) << "the visitor sits on the seat";
    EXPECT_FALSE(agentOnWhenSeated) << "a seated visitor's agent is off";
    EXPECT_TRUE(Timed->IsSeated());
    EXPECT_FALSE(approach.IsBusy()) << "the approach spot is free once the visitor sits";
    EXPECT_TRUE(Timed->Timer()->IsActive());

    ASSERT_TRUE(RunUntil([&] { return log.Count("Left") > 0; }, 5.0)) << "the visitor never stood up";
    // The stay is the difference between two logged event times, so the walk is left out. With
    // TakenAway at 4.0 and Left at 6.1 it is 2.1 s, inside the allowed 1.7 to 2.4.
    const double stay = log.First("Left")->Time - log.First("TakenAway")->Time;
    EXPECT_GE(stay, 1.7);
    EXPECT_LE(stay, 2.3 + TickSlack);
    EXPECT_LT(FlatDistance(tired.GetNode().Position(), OutputOf(*Timed)), 0.05f)
        << "the visitor stands up at the output spot";
    EXPECT_TRUE(agentOnWhenLeft) << "the visitor is on its agent again before it is handed on";
    // The seat is released before VisitorLeft is raised, so a handler already sees it as free.
    EXPECT_TRUE(pointFreeWhenLeft);
    EXPECT_EQ(Timed->GetVisitor(), nullptr);
}

// Restoring has no walk: seating, the TakenAway event and switching the agent off all happen
// inside TryLoadVisitor, which is why the checks follow it without running a frame.
TEST_F(RestPlaceTest, ARestoredVisitorIsSeatedAndTakenAwayAtOnce) {
    Visitor& restored = AddVisitor("Restored", Places::Storage);
    EventLog log;
    // The log has to be attached before the load, since the event is raised during that call and
    // would otherwise be missed.
    log.Watch(Timed->VisitorTakenAway(), "TakenAway");
    log.Watch(Timed->VisitorLeft(), "Left");

    ASSERT_TRUE(Timed->TryLoadVisitor(restored));
    EXPECT_EQ(log.Count("TakenAway"), 1) << "a restored visitor is seated at once";
    EXPECT_TRUE(Near(restored.GetNode().Position(), SeatOf(*Timed), 0.01f));
    EXPECT_FALSE(restored.Movement()->Agent()->IsEnabled());
    EXPECT_FALSE(Timed->InputPoint()->IsBusy()) << "a restored visitor skips the approach spot";
    EXPECT_FALSE(Timed->TryLoadVisitor(restored)) << "a busy seat refuses";

    // The seat was filled just before, so this is the start of the stay. Measuring from here shows
    // that the timer starts afresh.
    const double loaded = Now();
    ASSERT_TRUE(RunUntil([&] { return log.Count("Left") > 0; }, 3.0));
    EXPECT_GE(log.First("Left")->Time - loaded, 1.7) << "a restored stay is a whole stay";
    EXPECT_LT(FlatDistance(restored.GetNode().Position(), OutputOf(*Timed)), 0.05f);
}

// Taking is the only way out of this seat. The visitor is back on its agent at the output spot
// when TryGetVisitor returns, without another frame.
TEST_F(RestPlaceTest, AnInfiniteSeatKeepsItsVisitorUntilTakenAndTakingStandsItUpAtTheOutputSpot) {
    Visitor& sleeper = AddVisitor("Sleeper", Places::InsideDoor);
    EventLog log;
    log.Watch(Infinite->VisitorTakenAway(), "TakenAway");
    log.Watch(Infinite->VisitorLeft(), "Left");
    ASSERT_TRUE(Infinite->TryAddVisitor(sleeper));
    ASSERT_TRUE(RunUntil([&] { return log.Count("TakenAway") > 0; }, 10.0));
    EXPECT_FALSE(Infinite->Timer()->IsActive()) << "an infinite seat runs no timer";
    // Six seconds is far beyond the 2.3 s limit of the timed seat, so a timer started by mistake
    // would show up as a Left event.
    Wait(6.0);
    EXPECT_EQ(log.Count("Left"), 0);
    EXPECT_TRUE(Near(sleeper.GetNode().Position(), SeatOf(*Infinite), 0.01f)) << "still seated";

    Visitor* taken = nullptr;
    ASSERT_TRUE(Infinite->TryGetVisitor(taken));
    EXPECT_EQ(taken, &sleeper);
    EXPECT_LT(FlatDistance(sleeper.GetNode().Position(), OutputOf(*Infinite)), 0.05f);
    EXPECT_TRUE(sleeper.Movement()->Agent()->IsEnabled());
    EXPECT_FALSE(Infinite->IsBusy());
    EXPECT_EQ(log.Count("Left"), 0) << "a taken visitor is not handed on with VisitorLeft";
}

// Takes the visitor during its walk, when both the approach spot and the seat hold it and both
// have to let go.
TEST_F(RestPlaceTest, TakingAVisitorStillOnItsWayFreesTheApproachSpotAndTheSeat) {
    Visitor& tired = AddVisitor("Tired", Places::InsideDoor);
    EventLog log;
    log.Watch(Timed->VisitorTakenAway(), "TakenAway");
    log.Watch(Timed->VisitorLeft(), "Left");
    log.Watch(Timed->InputPoint()->VisitorLeft(), "ApproachLeft");
    ASSERT_TRUE(Timed->TryAddVisitor(tired));
    // Gives the walk time to begin, so that there is a movement to stop. The position is read
    // afterwards and serves as the reference for the final check.
    Wait(0.5);
    const Engine::Vector3 whereTaken = tired.GetNode().Position();

    Visitor* taken = nullptr;
    ASSERT_TRUE(Timed->TryGetVisitor(taken));
    EXPECT_EQ(taken, &tired);
    EXPECT_FALSE(Timed->IsBusy());
    EXPECT_FALSE(Timed->InputPoint()->IsBusy());
    EXPECT_EQ(Timed->InputPoint()->GetVisitor(), nullptr);
    EXPECT_FALSE(tired.Movement()->IsMoving()) << "the visitor is stopped silently";
    EXPECT_TRUE(tired.Movement()->Agent()->IsEnabled()) << "the visitor stays on its feet";

    // Leaves time for a leftover walk or timer to act. The log must stay empty, so neither the
    // seat nor the approach spot reports a visitor that was taken early.
    Wait(4.0);
    EXPECT_THAT(log.Names(), ::testing::IsEmpty());
    EXPECT_LT(FlatDistance(tired.GetNode().Position(), whereTaken), 0.5f) << "the visitor does not walk on";
}

// One way for the place to become busy. VisitorsUntilBusy is the smaller of PlaceCount and the two
// seats: 1 place gives 1, 3 places give 2. Name becomes the suffix of the test's name.
struct BusyCase {
    const char* Name;
    int PlaceCount;
    int VisitorsUntilBusy;
};

class RestPlaceBusyTest : public RestPlaceTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(RestPlaceBusyTest, IsBusyAtItsPlaceCountOrWhenNoSeatIsFree) {
    const BusyCase& c = GetParam();
    Reconfigure(c.PlaceCount, true);
    EventLog log;
    log.WatchBusy(Place->BusyChanged(), "Busy");
    // Checking before each load pins the change to the last visitor. With 3 places and 2 seats the
    // place is free after 0 and 1 visitors and busy after 2.
    for (int i = 0; i < c.VisitorsUntilBusy; ++i) {
        EXPECT_FALSE(Place->IsBusy()) << "after " << i << " visitors";
        ASSERT_TRUE(Place->TryLoadVisitor(AddVisitor("Guest " + std::to_string(i), Places::Storage)));
    }
    EXPECT_TRUE(Place->IsBusy());
    EXPECT_EQ(Place->VisitorCount(), c.VisitorsUntilBusy);
    Visitor& late = AddVisitor("Late", Places::Storage);
    EXPECT_FALSE(Place->TryAddVisitor(late));
    EXPECT_FALSE(Place->TryLoadVisitor(late));
    EXPECT_EQ(Place->VisitorCount(), c.VisitorsUntilBusy) << "a refusal changes nothing";
    // A single entry shows that the event marks a change of state: neither the earlier loads nor
    // the two refusals raise it.
    EXPECT_THAT(log.Names(), ::testing::ElementsAre("Busy(true)"));
}

// The last argument names each test after its case. GoogleTest needs these names to be unique and
// made of letters and digits, so a new case must not have spaces in its Name.
INSTANTIATE_TEST_SUITE_P(Rules, RestPlaceBusyTest,
                         ::testing::Values(BusyCase{"ByPlaceCount", 1, 1}, BusyCase{"ByNoFreeSeat", 3, 2}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(RestPlaceTest, AVisitorStandingUpIsCountedOutAndTheBusyStateUpdatedBeforeItIsHandedOn) {
    // One place makes a single guest enough to fill it. Seat B is given a limited time too,
    // because the shuffle may put the guest on either seat and it has to stand up by itself.
    Reconfigure(1, false);
    Visitor& guest = AddVisitor("Guest", Places::Storage);
    ASSERT_TRUE(Place->TryLoadVisitor(guest));
    ASSERT_TRUE(Place->IsBusy());
    // Neither starting value can pass the checks below, so they also prove that the handler ran.
    int countWhenLeft = -1;
    bool busyWhenLeft = true;
    Place->VisitorLeft().Add([&](Visitor&) {
        countWhenLeft = Place->VisitorCount();
        busyWhenLeft = Place->IsBusy();
    });
    EventLog log;
    log.Watch(Place->VisitorLeft(), "Left");
    log.Watch(Place->VisitorTakenAway(), "TakenAway");

    ASSERT_TRUE(RunUntil([&] { return log.Count("Left") > 0; }, 3.0));
    EXPECT_EQ(countWhenLeft, 0);
    EXPECT_FALSE(busyWhenLeft);
    EXPECT_THAT(log.Names(), ::testing::ElementsAre("Left(Guest)")) << "the seats' arrivals are not the place's";
}

// Relies on the load shuffling the list that Points returns, so the front seat is read again after
// each load.
TEST_F(RestPlaceTest, EachVisitorIsOfferedToTheSeatsInAFreshRandomOrder) {
    std::set<const RestPoint*> seatsUsed;
    bool orderChanged = false;
    const RestPoint* firstBefore = Place->Points().front();
    // Twenty rounds make a chance failure very unlikely: if both orders are equally likely, the
    // same seat comes first every time with probability 2 / 2^20, about one in 524,000.
    for (int i = 0; i < 20; ++i) {
        Visitor& guest = AddVisitor("Guest " + std::to_string(i), Places::Storage);
        ASSERT_TRUE(Place->TryLoadVisitor(guest));
        const RestPoint* first = Place->Points().front();
        EXPECT_EQ(first->GetVisitor(), &guest) << "with both seats free the first of the new order takes the visitor";
        seatsUsed.insert(first);
        orderChanged = orderChanged || first != firstBefore;
        Visitor* taken = nullptr;
        // Emptying the place each round keeps both seats free for the next guest; otherwise the
        // front seat could be busy and the guest would land on the other.
        ASSERT_TRUE(Place->TryGetVisitor(taken));
        ASSERT_EQ(taken, &guest);
    }
    EXPECT_EQ(seatsUsed.size(), 2u);
    EXPECT_TRUE(orderChanged) << "the shuffle reorders the place's own list";
}

TEST_F(RestPlaceTest, TakingAsksTheFirstBusySeatAndAClosedOrEmptyPlaceGivesNothing) {
    Visitor* taken = nullptr;
    EXPECT_FALSE(Place->TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr);

    Visitor& guest = AddVisitor("Guest", Places::Storage);
    ASSERT_TRUE(Place->TryLoadVisitor(guest));
    // Read after the load, which reorders the list, and kept so that the same seat can be checked
    // once its visitor is gone.
    const RestPoint* seat = Place->Points().front();
    ASSERT_EQ(seat->GetVisitor(), &guest);
    ASSERT_TRUE(Place->TryGetVisitor(taken));
    EXPECT_EQ(taken, &guest);
    EXPECT_EQ(Place->VisitorCount(), 0);
    EXPECT_FALSE(seat->IsBusy());
    EXPECT_LT(FlatDistance(guest.GetNode().Position(), OutputOf(*seat)), 0.05f);

    // Both seats are free again by now, so being closed is the only reason left for the place to
    // refuse.
    Place->SetIsOpen(false);
    EXPECT_FALSE(Place->TryAddVisitor(guest));
    EXPECT_FALSE(Place->TryLoadVisitor(guest));
    EXPECT_EQ(Place->VisitorCount(), 0);
}

// Covers both states a seat can be in when the place goes down: one visitor still walking and one
// already seated. The seats are filled directly so that the test knows which seat is in which
// state.
TEST_F(RestPlaceTest, DestroyLetsTheApproachingAndTheSeatedVisitorsGoWithoutEvents) {
    Visitor& walking = AddVisitor("Walking", Places::InsideDoor);
    Visitor& seated = AddVisitor("Seated", Places::Storage);
    ASSERT_TRUE(Timed->TryAddVisitor(walking));
    ASSERT_TRUE(Infinite->TryLoadVisitor(seated));
    EventLog log;
    log.Watch(Place->VisitorLeft(), "Left");
    log.Watch(Timed->VisitorTakenAway(), "TakenAway");
    log.Watch(Timed->InputPoint()->VisitorLeft(), "ApproachLeft");

    // Everything is released within the call, as the checks before the wait show. The wait then
    // gives a forgotten walk or timer the chance to raise something.
    Place->Destroy();
    EXPECT_FALSE(Timed->IsBusy());
    EXPECT_FALSE(Timed->InputPoint()->IsBusy());
    EXPECT_FALSE(Infinite->IsBusy());
    EXPECT_FALSE(walking.Movement()->IsMoving());
    Wait(4.0);
    EXPECT_THAT(log.Names(), ::testing::IsEmpty());
}

TEST_F(RestPlaceTest, ASeatWithoutItsSpotsSaysWhichAreMissingAndTakesNobody) {
    // The capture must exist before Init, which is where the error is logged.
    Engine::LogCapture capture;
    Engine::Node& node = Level->CreateNode("Broken seat");
    auto& broken = node.AddComponent<RestPoint>();
    broken.Init();
    // ElementsAre with one matcher allows exactly one error, and that error must name both the
    // node and the missing field.
    ASSERT_THAT(capture.Errors(), ::testing::ElementsAre(::testing::AllOf(::testing::HasSubstr("Broken seat"),
                                                                          ::testing::HasSubstr("_inputPoint"))));
    Visitor& guest = AddVisitor("Guest", Places::Storage);
    EXPECT_FALSE(broken.TryAddVisitor(guest));
    EXPECT_FALSE(broken.TryLoadVisitor(guest));
    EXPECT_FALSE(broken.IsBusy());
}

} // namespace
