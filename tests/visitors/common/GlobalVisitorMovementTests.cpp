/*
 * Checks how the global movement object looks after moving visitors: it keeps two groups, split by
 * whether a movement's id is even or odd, and checks them on alternate frames for arrivals. Ids
 * come from one counter shared by the whole run, so tests that depend on a group push the counter
 * on before adding a visitor. The tests cover the frame rhythm, callbacks that start a new leg
 * during a check, and shutting everything down.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/ZeltUniqueId.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "support/visitors/VisitorLevelTest.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"

namespace {

using Game::Visitors::Common::Visitor;
using Game::Visitors::Common::VisitorMovement;
using NavigationTests::FlatDistance;
namespace Places = NavigationTests::Places;

class GlobalVisitorMovementTest : public VisitorTests::VisitorLevelTest {
protected:
    // Moves the id counter on so that the next movement made takes `id`, or, when the run has
    // handed out more ids already, the next id with the same parity as `id`.
    static void NextIdLike(int id) {
        int next = 0;
        // Each turn uses up one id and guesses the next. For 4, drawing 3 gives 4 and stops. If
        // the run is already at 8, the guess 9 has the wrong parity, so 9 is drawn too and the
        // movement gets 10. No other id may be drawn before the visitor is added.
        do {
            next = Zelt::Common::ZeltUniqueId::GetId() + 1;
        } while (next < id || next % 2 != id % 2);
    }

    // A visitor standing on the test street that, once started, arrives at every check: each
    // arrival starts a leg to where it stands, and the frame is written down.
    Visitor& AddStander(const std::string& name, Engine::Vector3 at, std::vector<std::int64_t>& frames) {
        Visitor& visitor = AddVisitor(name, at);
        VisitorMovement* movement = visitor.Movement();
        // Only the address of the frame list is kept, so the caller's vector must outlive the
        // walking. Indexes follow the order of the calls, starting at 0.
        _standers.push_back({movement, at, &frames});
        return visitor;
    }
    // Sends the stander off without recording a frame, because nothing has arrived yet.
    void Start(std::size_t index) { Arrive(index, false); }

private:
    struct Stander {
        VisitorMovement* Movement;
        Engine::Vector3 At;
        std::vector<std::int64_t>* Frames;
    };
    void Arrive(std::size_t index, bool record) {
        Stander& stander = _standers[index];
        if (record) {
            stander.Frames->push_back(Engine::Time::FrameCount());
        }
        // The callback calls Arrive again, which starts the next leg, so the stander keeps
        // arriving for as long as checks run. It captures the index rather than the reference,
        // which would dangle if the vector grew.
        stander.Movement->Move(stander.At, {*stander.Movement, [this, index] { Arrive(index, true); }});
    }
    std::vector<Stander> _standers;
};

TEST_F(GlobalVisitorMovementTest, MovementsWithIdsOfBothParitiesAreCheckedOnAlternateFrames) {
    std::vector<std::int64_t> evenFrames;
    std::vector<std::int64_t> oddFrames;
    NextIdLike(4);
    Visitor& even = AddStander("Four", Places::StreetWest, evenFrames);
    NextIdLike(7);
    Visitor& odd = AddStander("Seven", Places::StreetEast, oddFrames);
    // Stops here if the counter trick failed, as the group checks below would then mean nothing.
    ASSERT_EQ(even.Movement()->UniqueId() % 2, 0);
    ASSERT_EQ(odd.Movement()->UniqueId() % 2, 1);
    Start(0);
    Start(1);
    EXPECT_TRUE(Global->FirstGroup()->Contains(*even.Movement())) << "even ids go to the first group";
    EXPECT_TRUE(Global->SecondGroup()->Contains(*odd.Movement())) << "odd ids go to the second group";

    // Twenty frames give each group about ten checks; asking for eight leaves room at the start.
    Driver.StepFrames(20);
    ASSERT_GE(evenFrames.size(), 8u);
    ASSERT_GE(oddFrames.size(), 8u);
    for (std::size_t i = 1; i < evenFrames.size(); ++i) {
        EXPECT_EQ(evenFrames[i] - evenFrames[i - 1], 2) << "the first group is checked every second frame";
    }
    for (std::size_t i = 1; i < oddFrames.size(); ++i) {
        EXPECT_EQ(oddFrames[i] - oddFrames[i - 1], 2) << "and so is the second";
    }
    // As the gaps are all 2, the first frame's parity holds for the whole list, so differing here
    // means that the groups never share a frame.
    EXPECT_NE(evenFrames[0] % 2, oddFrames[0] % 2) << "the two groups take turns";
}

TEST_F(GlobalVisitorMovementTest, ACheckStopsEveryArrivalItFoundEvenWhenACallbackRegistersAgain) {
    // Three walkers of one group standing at their destinations: all three arrive in one check.
    std::vector<Visitor*> walkers;
    for (int i = 0; i < 3; ++i) {
        // Even ids put all three walkers into the first group, so a single check can find them
        // together.
        NextIdLike(2);
        walkers.push_back(&AddVisitor("Walker " + std::to_string(i),
                                      Engine::Vector3(-6.0f + 6.0f * static_cast<float>(i), 0.0f, -12.0f)));
    }
    // No frame has the number -1, so a callback that was never called stands out.
    std::vector<std::int64_t> stops(3, -1);
    std::vector<int> calls(3, 0);
    for (std::size_t i = 0; i < 3; ++i) {
        Visitor* walker = walkers[i];
        // The index and the walker are captured by value because the callback runs long after this
        // turn of the loop has ended.
        walker->Movement()->Move(walker->GetNode().Position(),
                                 {*walker, [&, i, walker] {
                                      ++calls[i];
                                      stops[i] = Engine::Time::FrameCount();
                                      if (i == 0) {
                                          // A new leg registers again while the others still wait to be stopped.
                                          walker->Movement()->Move(Places::StreetEast, {*walker, [] {}});
                                      }
                                  }});
    }
    // Waits for the first walker only. The other two must have been called by then, although the
    // first one's callback changed the group in the middle of the check.
    ASSERT_TRUE(RunUntil([&] { return calls[0] > 0; }, 1.0));
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(stops[1], stops[0]) << "every arrival found is stopped in the same check";
    EXPECT_EQ(stops[2], stops[0]);
    // Only the walker with a new leg is still registered; the two that arrived for good have been
    // taken out.
    EXPECT_TRUE(Global->FirstGroup()->Contains(*walkers[0]->Movement())) << "the new leg is registered";
    EXPECT_FALSE(Global->FirstGroup()->Contains(*walkers[1]->Movement()));
    EXPECT_FALSE(Global->FirstGroup()->Contains(*walkers[2]->Movement()));
}

TEST_F(GlobalVisitorMovementTest, DestroyAllStopsEveryoneWithoutCallingBackAndEndsTheChecks) {
    Visitor& first = AddVisitor("First", Places::StreetWest);
    Visitor& second = AddVisitor("Second", Places::StreetAtDoor);
    int calls = 0;
    first.Movement()->Move(Places::StreetEast, {first, [&calls] { ++calls; }});
    second.Movement()->Move(Places::InsideDoor, {second, [&calls] { ++calls; }});
    // Lets both get under way first, so that they are stopped in the middle of a leg.
    Driver.StepFrames(10);

    Global->DestroyAll();
    // The two counts are added because these ids were not steered, so either group may hold the
    // visitors.
    EXPECT_EQ(Global->FirstGroup()->Count() + Global->SecondGroup()->Count(), 0u);
    for (Visitor* visitor : {&first, &second}) {
        EXPECT_FALSE(visitor->Movement()->IsMoving());
        EXPECT_TRUE(visitor->Movement()->Agent()->IsStopped());
    }
    Driver.RunFor(1.0);
    EXPECT_EQ(calls, 0);

    // Without the check running nothing arrives any more.
    first.Movement()->Move(first.GetNode().Position(), {first, [&calls] { ++calls; }});
    // Ten frames would bring about five checks to each group if they still ran, and this visitor
    // already stands at its destination.
    Driver.StepFrames(10);
    EXPECT_EQ(calls, 0);
    // The leg is registered all the same; it just stays in its group with nothing to finish it.
    EXPECT_EQ(Global->FirstGroup()->Count() + Global->SecondGroup()->Count(), 1u);
}

} // namespace
