/*
 * Checks how a group spreads visitors over its two rows, one of 3 points and one of 5, and how it
 * gives them back. Newcomers go to one row by comparing counts, the next visitor is served from
 * the rows in turn, and a plain take empties the rows from the back. Tests fill the rows, attach a
 * recorder to the group and compare the exact list of events, so a recorder has to be made after
 * any set-up whose events should stay out of the list. The last tests cover listeners after
 * destruction and a group without rows.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "support/visitors/interactable/queueable/QueueSceneTest.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/queueable/Queue.h"
#include "visitors/interactable/queueable/QueueGroup.h"
#include "visitors/interactable/queueable/QueuePoint.h"

namespace QueueTests {
namespace {

using Strings = std::vector<std::string>;

// Lies outside the row indexes 0 and 1, so it can share the Expected field with them.
constexpr int Fails = -1;

// One starting occupancy of the two rows and the row a newcomer should end up in.
struct ChoiceCase {
    const char* Name;
    int FirstRow;  // visitors already in row 1 (3 points)
    int SecondRow; // visitors already in row 2 (5 points)
    int Expected;  // the row the newcomer joins, or Fails
};

// A later row wins only with strictly fewer visitors. With 1 and 1 the first row is kept, and with
// 2 and 1 the second is taken.
const ChoiceCase ChoiceCases[] = {
    {"BothEmptyGoesToTheFirst", 0, 0, 0},
    {"EqualCountsGoToTheFirst", 1, 1, 0},
    {"FewerInTheSecondGoesThere", 2, 1, 1},
    {"FewerInTheFirstStaysThere", 1, 2, 0},
    {"AFullFirstRowGivesWayToAFreerSecond", 3, 2, 1},
    {"AFullSecondRowIsNeverChosen", 2, 5, 0},
    // The full first row stays the candidate, since the second has more visitors: the choice
    // fails although the second row still has a free point.
    {"AFullShortFirstRowFailsWhileTheSecondHasRoom", 3, 4, Fails},
    {"BothFullFails", 3, 5, Fails},
};

// The two ways into a group. Both must pick the same row for the same occupancy.
enum class Join { Walking, Restored };

// Pairs each of the 8 occupancies with both ways of joining, which makes 16 tests.
class QueueGroupChoiceTest : public QueueSceneTest,
                             public ::testing::WithParamInterface<std::tuple<ChoiceCase, Join>> {};

TEST_P(QueueGroupChoiceTest, ANewcomerJoinsTheFreeRowWithFewestVisitors) {
    const auto& [choice, join] = GetParam();
    const int before[2] = {choice.FirstRow, choice.SecondRow};
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < before[row]; ++i) {
            // Loading goes straight to the row, so the group's own rule cannot interfere with the
            // wanted occupancy, and the group's visitor count stays at 0.
            ASSERT_TRUE(Rows[row]->TryLoadVisitor(Spawn("Row " + std::to_string(row + 1), NearRows)));
        }
    }
    const int freePoints = Group->GetFreePointCount();
    // The rows have 3 + 5 = 8 points; with 2 and 1 visitors, 5 are left.
    ASSERT_EQ(freePoints, 8 - choice.FirstRow - choice.SecondRow);
    Visitor& newcomer = Spawn("Newcomer", NearRows);
    QueueRecorder events(*Group);

    const bool joined = join == Join::Walking ? Group->TryAddVisitor(newcomer) : Group->TryLoadVisitor(newcomer);

    // A refusal must leave no trace: no event, no changed count in the group or the rows, and a
    // newcomer that has not started to walk.
    if (choice.Expected == Fails) {
        EXPECT_FALSE(joined);
        EXPECT_TRUE(events.Events.empty());
        EXPECT_EQ(Group->VisitorCount(), 0);
        EXPECT_EQ(Rows[0]->VisitorCount(), choice.FirstRow);
        EXPECT_EQ(Rows[1]->VisitorCount(), choice.SecondRow);
        EXPECT_EQ(Group->GetFreePointCount(), freePoints);
        EXPECT_FALSE(newcomer.Movement()->IsMoving());
        return;
    }
    ASSERT_TRUE(joined);
    const int chosen = choice.Expected;
    EXPECT_EQ(events.Events, (Strings{"Count 1"}));
    // Only the newcomer came in through the group, so the count is 1 however many visitors the
    // rows already held.
    EXPECT_EQ(Group->VisitorCount(), 1);
    EXPECT_EQ(Rows[chosen]->VisitorCount(), before[chosen] + 1);
    EXPECT_EQ(Rows[1 - chosen]->VisitorCount(), before[1 - chosen]);
    // Points fill from index 0, so the number of visitors before the join is also the index of the
    // first free point: with 2 in the row, the newcomer gets point 2.
    EXPECT_EQ(Rows[chosen]->GetPoint(before[chosen])->GetVisitor(), &newcomer)
        << "the newcomer takes the first free point of its row";
    EXPECT_EQ(Group->GetFreePointCount(), freePoints - 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueGroupChoiceTest,
                         ::testing::Combine(::testing::ValuesIn(ChoiceCases),
                                            ::testing::Values(Join::Walking, Join::Restored)),
                         [](const auto& testInfo) {
                             // Gives names such as EqualCountsGoToTheFirst_Restored; without the
                             // suffix the two ways of joining would clash.
                             return std::string(std::get<0>(testInfo.param).Name) +
                                    (std::get<1>(testInfo.param) == Join::Walking ? "_Walking" : "_Restored");
                         });

class QueueGroupTest : public QueueSceneTest {
protected:
    // A joins row 1, B row 2, C row 1 again (the rule of the fewest), all restored in place.
    void LoadThree() {
        A = &Spawn("A", NearRows);
        B = &Spawn("B", NearRows);
        C = &Spawn("C", NearRows);
        // A meets 0 and 0, a tie that goes to row 1. B meets 1 and 0 and goes to row 2. C meets 1
        // and 1, again a tie, and goes to row 1 behind A.
        for (Visitor* visitor : {A, B, C}) {
            ASSERT_TRUE(Group->TryLoadVisitor(*visitor));
        }
        ASSERT_EQ(Rows[0]->GetPoint(0)->GetVisitor(), A);
        ASSERT_EQ(Rows[1]->GetPoint(0)->GetVisitor(), B);
        ASSERT_EQ(Rows[0]->GetPoint(1)->GetVisitor(), C);
        ASSERT_EQ(Group->VisitorCount(), 3);
    }

    // Null until LoadThree has run; the visitors belong to the scene.
    Visitor* A = nullptr;
    Visitor* B = nullptr;
    Visitor* C = nullptr;
};

// The group remembers which row it served last. After B and A it would be row 2's turn again, but
// that row is empty, so C comes from row 1.
TEST_F(QueueGroupTest, TakingTheNextVisitorAlternatesRowsStartingWithTheSecond) {
    LoadThree();
    QueueRecorder events(*Group);
    Visitor* next = nullptr;

    ASSERT_TRUE(Group->TryGetNextVisitor(next));
    EXPECT_EQ(next, B) << "the first call serves row 2";
    ASSERT_TRUE(Group->TryGetNextVisitor(next));
    EXPECT_EQ(next, A) << "then row 1";
    ASSERT_TRUE(Group->TryGetNextVisitor(next));
    EXPECT_EQ(next, C) << "row 2 is empty now, so the rows are asked from the first";
    EXPECT_FALSE(Group->TryGetNextVisitor(next));
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(events.Events, (Strings{"Count 2", "Count 1", "Count 0"})) << "the caller takes them: no VisitorLeft";
}

// Same order of rows as when taking the next visitor, but here each release also raises
// VisitorLeft, after the count has dropped.
TEST_F(QueueGroupTest, ReleasingTheHeadAlternatesRowsAndReRaisesTheRowsVisitorLeft) {
    LoadThree();
    QueueRecorder events(*Group);

    EXPECT_TRUE(Group->ToFree());
    EXPECT_TRUE(Group->ToFree());
    EXPECT_TRUE(Group->ToFree());
    EXPECT_FALSE(Group->ToFree());
    EXPECT_EQ(events.Events, (Strings{"Count 2", "Left B", "Count 1", "Left A", "Count 0", "Left C"}));
    EXPECT_EQ(Group->GetFreePointCount(), 8);
}

// No alternation here: row 1 is emptied from its back, C and then A, before row 2 is asked for B.
TEST_F(QueueGroupTest, TryGetVisitorTakesTheBackOfTheFirstRowThatHasOne) {
    LoadThree();
    QueueRecorder events(*Group);
    Visitor* taken = nullptr;

    ASSERT_TRUE(Group->TryGetVisitor(taken));
    EXPECT_EQ(taken, C);
    ASSERT_TRUE(Group->TryGetVisitor(taken));
    EXPECT_EQ(taken, A);
    ASSERT_TRUE(Group->TryGetVisitor(taken));
    EXPECT_EQ(taken, B);
    EXPECT_FALSE(Group->TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr);
    EXPECT_EQ(events.Events, (Strings{"Count 2", "Count 1", "Count 0"}));
}

TEST_F(QueueGroupTest, EveryRowsHeadReportsReachingThroughTheGroup) {
    QueueRecorder events(*Group);
    // Released visitors are sent off so that they do not stay on the spot the next one walks to.
    // The handle is kept because the listener has to be removed at the end.
    const Engine::EventHandle walkAway = Group->VisitorLeft().Add([this](Visitor& v) { WalkAway(v); });
    LoadThree();
    // One second is enough, as restored visitors are put on their points and need not walk.
    ASSERT_TRUE(RunUntil([&] { return events.Saw("Reached A") && events.Saw("Reached B"); }, 1.0));
    EXPECT_FALSE(events.Saw("Reached C")) << "C stands behind A";

    // B leaves row 2; when row 1 is released next, C walks up and reports at the head.
    ASSERT_TRUE(Group->ToFree());
    ASSERT_TRUE(Group->ToFree());
    // C has been moved up to the head point and has to walk there, hence the longer limit.
    ASSERT_TRUE(RunUntil([&] { return events.Saw("Reached C"); }, 10.0));
    ASSERT_TRUE(RunUntil([&] { return IsStanding(*C); }, 10.0));
    EXPECT_TRUE(StandsAt(*C, *Rows[0]->GetPoint(0)));
    Group->VisitorLeft().Remove(walkAway);
}

TEST_F(QueueGroupTest, AnEmptyGroupReleasesNobodyAndIsFree) {
    QueueRecorder events(*Group);
    Visitor* visitor = nullptr;
    EXPECT_TRUE(Group->IsFree());
    EXPECT_FALSE(Group->ToFree());
    EXPECT_FALSE(Group->TryGetNextVisitor(visitor));
    EXPECT_FALSE(Group->TryGetVisitor(visitor));
    EXPECT_EQ(visitor, nullptr);
    EXPECT_TRUE(events.Events.empty());
}

// One full row does not make the group busy. After the first loop row 2 still has its 5 points,
// and only filling those too ends it.
TEST_F(QueueGroupTest, IsFreeWhileAnyRowIsFree) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Rows[0]->TryLoadVisitor(Spawn("First row", NearRows)));
    }
    EXPECT_TRUE(Group->IsFree());
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Rows[1]->TryLoadVisitor(Spawn("Second row", NearRows)));
    }
    EXPECT_FALSE(Group->IsFree());
    EXPECT_EQ(Group->GetFreePointCount(), 0);
}

// Each queue listens to its head point and the group listens to its rows. The listener counts show
// that both links are cut when the listening side is destroyed.
TEST_F(QueueGroupTest, DestroyedQueuesAndGroupsLetGoOfWhatTheyListenTo) {
    QueuePoint& head = *Rows[0]->GetPoint(0);
    ASSERT_EQ(head.Reached().Count(), 1u);
    ASSERT_EQ(Rows[0]->Reached().Count(), 1u);
    ASSERT_EQ(Rows[0]->VisitorLeft().Count(), 1u);

    // The group goes first, while the rows are still alive, so that their listener counts can be
    // read afterwards. The head's count is checked in the same way after its queue is gone.
    Engine::DestroyImmediate(*Group);
    EXPECT_EQ(Rows[0]->Reached().Count(), 0u);
    EXPECT_EQ(Rows[0]->VisitorLeft().Count(), 0u);
    EXPECT_EQ(Rows[1]->Reached().Count(), 0u);
    Engine::DestroyImmediate(*Rows[0]);
    EXPECT_EQ(head.Reached().Count(), 0u);
}

TEST_F(QueueGroupTest, AGroupWithoutRowsSaysSoAndTakesNobody) {
    // Has to exist before the component is added, because the error is already expected right
    // after that.
    Engine::LogCapture log;
    auto& group = Level->CreateNode("Bare group").AddComponent<QueueGroup>();
    Visitor& visitor = Spawn("Visitor", NearRows);
    Visitor* taken = nullptr;

    ASSERT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogLevel::Error)[0].find("'Bare group' has no _queues"), std::string::npos);
    // Without rows the group is not free, so callers that ask first do not try to add anybody.
    EXPECT_FALSE(group.IsFree());
    EXPECT_FALSE(group.TryAddVisitor(visitor));
    EXPECT_FALSE(group.TryLoadVisitor(visitor));
    EXPECT_FALSE(group.ToFree());
    EXPECT_FALSE(group.TryGetNextVisitor(taken));
    EXPECT_FALSE(group.TryGetVisitor(taken));
    EXPECT_EQ(group.GetFreePointCount(), 0);
}

} // namespace
} // namespace QueueTests
