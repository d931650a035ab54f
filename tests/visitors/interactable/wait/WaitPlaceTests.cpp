/*
 * Checks a waiting place with three spots, where visitors stand until someone takes them. The
 * place gives a newcomer a free spot, and the visitor walks there or, when restored, is put there
 * at once. Visitors are taken in the order of the spots and not of their arrival, singly or by
 * enumerating the place, and each one taken from the place is announced with VisitorLeft. Tests
 * that need a certain layout fill the spots directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "support/visitors/interactable/StaysScene.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/wait/WaitPlace.h"
#include "visitors/interactable/wait/WaitPoint.h"

namespace {

using Game::Interactable::Wait::WaitPlace;
using Game::Interactable::Wait::WaitPoint;
using Game::Visitors::Common::Visitor;
using NavigationTests::FlatDistance;
using VisitorTests::EventLog;
namespace Places = NavigationTests::Places;

// Spots keeps the order of the scene's names, so Spots[0] is "Spot 1" and Spots[2] is "Spot 3".
// Several tests rely on this being the order in which the place looks for a busy spot.
class WaitPlaceTest : public VisitorTests::StaysScene {
protected:
    void SetUp() override {
        StaysScene::SetUp();
        Place = &Get<WaitPlace>("Wait place");
        for (int i = 1; i <= 3; ++i) {
            Spots.push_back(&Get<WaitPoint>("Wait place/Spot " + std::to_string(i)));
        }
    }

    // Entry i belongs to Spots[i] and is null if that spot is free. The result is a snapshot, so
    // it can be compared with what the place gives out later.
    std::vector<const Visitor*> HeldBySpots() const {
        std::vector<const Visitor*> held;
        for (const WaitPoint* spot : Spots) {
            held.push_back(spot->GetVisitor());
        }
        return held;
    }

    WaitPlace* Place = nullptr;
    std::vector<WaitPoint*> Spots;
};

TEST_F(WaitPlaceTest, VisitorsTakeFreeSpotsTurnToTheirFacingAndStandThereUntilTaken) {
    EventLog log;
    log.Watch(Place->VisitorLeft(), "Left");
    log.Watch(Place->VisitorTakenAway(), "TakenAway");
    log.WatchBusy(Place->BusyChanged(), "Busy");
    std::vector<Visitor*> visitors;
    // The starting points are 0.8 apart, so the three agents do not begin on top of each other.
    for (int i = 0; i < 3; ++i) {
        visitors.push_back(&AddVisitor("Waiting " + std::to_string(i),
                                       Places::Storage + Engine::Vector3{static_cast<float>(i) * 0.8f, 0, 0}));
        ASSERT_TRUE(Place->TryAddVisitor(*visitors.back())) << "visitor " << i;
    }
    const std::vector<const Visitor*> held = HeldBySpots();
    EXPECT_EQ(std::set<const Visitor*>(held.begin(), held.end()).size(), 3u) << "every visitor has a spot of its own";
    EXPECT_TRUE(Place->IsBusy());
    Visitor& late = AddVisitor("Late", Places::Storage);
    EXPECT_FALSE(Place->TryAddVisitor(late)) << "a place without a free spot refuses";
    EXPECT_FALSE(Place->TryLoadVisitor(late));

    // Enough time for all three to arrive and turn. The loop below dereferences each spot's
    // visitor, so it also depends on nobody having left.
    Wait(8.0);
    for (const WaitPoint* spot : Spots) {
        const Visitor& visitor = *spot->GetVisitor();
        EXPECT_LT(FlatDistance(visitor.GetNode().Position(), spot->GetNode().Position()), 0.3f)
            << spot->GetNode().Name();
        EXPECT_LT(Engine::Quaternion::Angle(visitor.GetNode().Rotation(), spot->GetNode().Rotation()), 1.0f)
            << spot->GetNode().Name() << ": the visitor must face the spot's rotation";
    }
    // The only entry comes from the third visitor taking the last spot. Arriving at a spot and the
    // two refusals add nothing to the place's events.
    EXPECT_THAT(log.Names(), ::testing::ElementsAre("Busy(true)")) << "waiting visitors stay until they are taken";
}

// The outer spots are filled directly, leaving only the middle one.
TEST_F(WaitPlaceTest, ANewVisitorGoesToTheOnlyFreeSpot) {
    ASSERT_TRUE(Spots[0]->TryLoadVisitor(AddVisitor("First", Places::Storage)));
    ASSERT_TRUE(Spots[2]->TryLoadVisitor(AddVisitor("Third", Places::Storage)));
    // Repeated so that luck cannot pass for a rule: a blind pick among three equally likely spots
    // would hit the middle one five times in a row only once in 243 tries.
    for (int i = 0; i < 5; ++i) {
        Visitor& newcomer = AddVisitor("Newcomer", Places::Storage);
        ASSERT_TRUE(Place->TryAddVisitor(newcomer));
        EXPECT_EQ(Spots[1]->GetVisitor(), &newcomer);
        Visitor* taken = nullptr;
        // Frees the middle spot for the next round. Without it the second newcomer would be
        // refused.
        ASSERT_TRUE(Spots[1]->TryGetVisitor(taken));
    }
}

TEST_F(WaitPlaceTest, ARestoredVisitorIsPutOnItsSpotAtOnceAndStaysThere) {
    Visitor& restored = AddVisitor("Restored", Places::InsideDoor);
    ASSERT_TRUE(Spots[2]->TryLoadVisitor(restored));
    EXPECT_LT(FlatDistance(restored.GetNode().Position(), Spots[2]->GetNode().Position()), 0.05f);
    EXPECT_TRUE(restored.Movement()->Agent()->IsEnabled());
    EXPECT_FALSE(Spots[2]->TryLoadVisitor(AddVisitor("Other", Places::Storage))) << "a busy spot refuses";
    Wait(2.0);
    EXPECT_EQ(Spots[2]->GetVisitor(), &restored);
    // The limit is looser than the 0.05 right after the load, since the agent is on and may shift
    // a little while time runs.
    EXPECT_LT(FlatDistance(restored.GetNode().Position(), Spots[2]->GetNode().Position()), 0.3f);
}

// Unlike a rest seat, where a taken visitor raises no VisitorLeft, this place announces each one
// it gives up.
TEST_F(WaitPlaceTest, TakingGivesTheFirstBusySpotsVisitorAndHandsItOnWithVisitorLeft) {
    Visitor& second = AddVisitor("Second", Places::Storage);
    Visitor& third = AddVisitor("Third", Places::InsideDoor);
    // Third comes in first but on the later spot, so the test can tell spot order from order of
    // arrival.
    ASSERT_TRUE(Spots[2]->TryAddVisitor(third));
    ASSERT_TRUE(Spots[1]->TryLoadVisitor(second));
    EventLog log;
    log.Watch(Place->VisitorLeft(), "Left");
    bool spotFreeWhenLeft = false;
    // Looks at the spot during the event, which shows that it is freed before the visitor is
    // handed on.
    Place->VisitorLeft().Add([&](Visitor&) { spotFreeWhenLeft = !Spots[1]->IsBusy(); });

    Visitor* taken = nullptr;
    ASSERT_TRUE(Place->TryGetVisitor(taken));
    EXPECT_EQ(taken, &second) << "the first busy spot in order gives up its visitor";
    EXPECT_TRUE(spotFreeWhenLeft);
    ASSERT_TRUE(Place->TryGetVisitor(taken));
    EXPECT_EQ(taken, &third);
    EXPECT_FALSE(third.Movement()->IsMoving()) << "a visitor still walking is stopped silently";
    // With no busy spot left the call fails and clears taken, which still pointed to Third.
    EXPECT_FALSE(Place->TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr);
    EXPECT_THAT(log.Names(), ::testing::ElementsAre("Left(Second)", "Left(Third)"));
}

TEST_F(WaitPlaceTest, GetVisitorsDrainsThePlaceInSpotOrderAsItIsEnumerated) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Place->TryLoadVisitor(AddVisitor("Waiting " + std::to_string(i), Places::Storage)));
    }
    // The place chooses the spots, so the visitors' numbers need not match the spot order. The
    // real layout is recorded before draining and used as the expected result.
    const std::vector<const Visitor*> held = HeldBySpots();
    EventLog log;
    log.Watch(Place->VisitorLeft(), "Left");
    log.WatchBusy(Place->BusyChanged(), "Busy");

    // The sequence is lazy: a visitor leaves its spot only when the enumeration reaches it, so
    // stopping early would leave the rest in place.
    auto visitors = Place->GetVisitors();
    auto it = visitors.begin();
    EXPECT_EQ(*it, held[0]);
    EXPECT_FALSE(Spots[0]->IsBusy());
    EXPECT_TRUE(Spots[1]->IsBusy()) << "the sequence takes one visitor per step";
    // Reading the iterator a second time gives the same visitor and takes no other; only the
    // increment moves on to the next spot.
    std::vector<const Visitor*> drained{*it};
    for (++it; it != visitors.end(); ++it) {
        drained.push_back(*it);
    }
    EXPECT_EQ(drained, held);
    // The first spot freed makes the place free before its visitor is handed on.
    std::vector<std::string> expected{"Busy(false)"};
    for (const Visitor* visitor : held) {
        expected.push_back("Left(" + visitor->GetNode().Name() + ")");
    }
    // The whole log is compared, so Busy(false) must come once and first, followed by one Left
    // entry per visitor.
    EXPECT_EQ(log.Names(), expected) << "every visitor drained is handed on, in spot order";
    EXPECT_FALSE(Place->IsBusy());
    Visitor* taken = nullptr;
    EXPECT_FALSE(Place->TryGetVisitor(taken));

    // Enumerating an empty place is allowed and ends at once.
    auto empty = Place->GetVisitors();
    EXPECT_TRUE(empty.begin() == empty.end());
}

} // namespace
