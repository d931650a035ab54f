#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "state/BusinessState.h"
#include "state/configs/DesignData.h"
#include "support/state/StateTestSupport.h"
#include "support/visitors/flow/FlowStreetTest.h"
#include "visitors/common/Visitor.h"
#include "visitors/flow/VisitorCreator.h"
#include "visitors/flow/VisitorSender.h"

namespace FlowTests {
namespace {

using Game::Visitors::VisitorSender;

// Frames of 1/256 s: exact in binary, and short enough that a wait of 0.15 s always ends
// 39 frames after it began (0.15 × 256 = 38.4).
constexpr double Frame = 1.0 / 256.0;
constexpr int FramesPerStep = 39;

class VisitorSenderTest : public FlowStreetTest {
protected:
    // The frames from one visitor sent to the next, for the next `sends` visitors after the
    // first (at most `seconds`).
    std::vector<int> Intervals(int sends, double seconds) {
        std::vector<int> intervals;
        long long last = Sender->SentCount();
        int framesSinceLast = -1; // counting starts at the first send
        const int most = static_cast<int>(seconds / Frame);
        for (int frame = 0; frame < most && static_cast<int>(intervals.size()) < sends; ++frame) {
            Driver.Step(Frame);
            if (framesSinceLast >= 0) {
                ++framesSinceLast;
            }
            if (Sender->SentCount() != last) {
                EXPECT_EQ(Sender->SentCount(), last + 1) << "two visitors sent in one frame";
                last = Sender->SentCount();
                if (framesSinceLast >= 0) {
                    intervals.push_back(framesSinceLast);
                }
                framesSinceLast = 0;
            }
        }
        return intervals;
    }
};

struct FlowCase {
    const char* Name;
    double Flow;
    // Steps of 0.15 s between two visitors: 60 ÷ flow seconds, rounded up.
    int Steps;
};

class SenderInterval : public VisitorSenderTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(SenderInterval, SendsOneVisitorEveryPauseRoundedUpToWholeStepsPlusAFrame) {
    const FlowCase row = GetParam();
    MakeSender(row.Flow);
    const double seconds = 3.0 * row.Steps * 0.16 + 1.0;
    const std::vector<int> intervals = Intervals(2, seconds);
    ASSERT_EQ(intervals.size(), 2u) << "flow " << row.Flow << ": fewer visitors than expected in " << seconds << " s";
    for (const int interval : intervals) {
        EXPECT_EQ(interval, row.Steps * FramesPerStep + 1)
            << "flow " << row.Flow << ": " << interval << " frames between two visitors, not " << row.Steps
            << " steps of " << FramesPerStep << " frames and the sending frame";
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, SenderInterval,
                         ::testing::Values(FlowCase{"Lowest", 10.0, 40}, FlowCase{"Twenty", 20.0, 20},
                                           FlowCase{"Seven", 7.0, 58}, FlowCase{"ExactTenSteps", 40.0, 10},
                                           FlowCase{"ExactEightSteps", 50.0, 8}, FlowCase{"Fifteen", 15.0, 27},
                                           FlowCase{"Highest", 70.0, 6}),
                         [](const ::testing::TestParamInfo<FlowCase>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

TEST_F(VisitorSenderTest, AFlowOfZeroSendsNobody) {
    MakeSender(0.0);
    EXPECT_TRUE(std::isinf(Sender->GetPause()));
    Driver.StepFrames(static_cast<int>(120.0 * 64), 1.0 / 64.0);
    EXPECT_EQ(Sender->SentCount(), 0);
    EXPECT_EQ(Active(), 0u);
    // The routine kept counting its steps: a flow that comes back sends at its next step.
    Flow.Set(70.0);
    Driver.StepFrames(11, 1.0 / 64.0);
    EXPECT_EQ(Sender->SentCount(), 1);
}

struct FlowChange {
    const char* Name;
    int StepsBeforeChange; // steps of the old pause waited when the flow changes
    double NewFlow;
    int StepsToNextVisitor; // counted from the visitor before
};

class SenderFlowChange : public VisitorSenderTest, public ::testing::WithParamInterface<FlowChange> {};

// From 10 to 20 visitors a minute: a pause of 40 steps becomes one of 20, read at the next step.
TEST_P(SenderFlowChange, ANewFlowTakesEffectAtTheNextStep) {
    const FlowChange row = GetParam();
    MakeSender(10.0);
    while (Sender->SentCount() == 0) {
        Driver.Step(Frame);
    }
    // The first step starts in the frame after the sending one; change the flow right after the
    // given number of steps has been waited.
    int frames = 1 + row.StepsBeforeChange * FramesPerStep;
    Driver.StepFrames(frames, Frame);
    ASSERT_EQ(Sender->SentCount(), 1);
    Flow.Set(row.NewFlow);
    while (Sender->SentCount() == 1 && frames < 100000) {
        Driver.Step(Frame);
        ++frames;
    }
    EXPECT_EQ(frames, row.StepsToNextVisitor * FramesPerStep + 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, SenderFlowChange,
                         ::testing::Values(FlowChange{"BeforeTheNewPause", 5, 20.0, 20},
                                           FlowChange{"PastTheNewPause", 25, 20.0, 26},
                                           FlowChange{"DownToTheLowest", 30, 7.0, 58}),
                         [](const ::testing::TestParamInfo<FlowChange>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

TEST_F(VisitorSenderTest, FullFlowIsTheShareOfTheRangesUpperEnd) {
    MakeSender(17.5);
    EXPECT_DOUBLE_EQ(Sender->GetFullFlow(), 0.25);
    Flow.Set(70.0);
    EXPECT_DOUBLE_EQ(Sender->GetFullFlow(), 1.0);
}

// The visitors sent walk the spawn way and go home to their pools; the next ones sent are the
// same objects again, so the pools stop growing once the street is in its steady state.
TEST_F(VisitorSenderTest, VisitorsGoHomeToTheirPoolsAndAreSentAgain) {
    MakeSender(70.0);
    Driver.RunFor(15.0);
    const long long warmSent = Sender->SentCount();
    const std::size_t made = Made();
    ASSERT_GT(warmSent, 10);
    ASSERT_LT(Active(), made) << "nobody has come home yet";
    Driver.RunFor(15.0);
    EXPECT_GT(Sender->SentCount(), warmSent + 10);
    EXPECT_EQ(Made(), made) << "new visitors were made although the pools had some parked";
    for (std::size_t i = 0; i < Level->Find("Visitors")->ChildCount(); ++i) {
        const Engine::Node& visitor = Level->Find("Visitors")->Child(i);
        EXPECT_TRUE(visitor.GetComponent<Game::Visitors::Common::Visitor>()->Info().ProductsIds.empty());
    }
}

// Given no flow, the sender follows the live state's: a new game with one of four shelves open
// sends 17.5 visitors a minute (60 ÷ 17.5 = 3.43 s, 23 steps), and opening the other three
// raises it to 70 (6 steps).
TEST_F(VisitorSenderTest, FollowsTheStoresVisitorFlowWhenGivenNone) {
    const Game::Core::DesignData design = StateTests::SmallStoreWithFreeStart();
    const Game::Core::BusinessStateData saved;
    auto business = std::make_unique<Game::Core::BusinessState>(design, saved);
    ASSERT_DOUBLE_EQ(business->VisitorFlow().Value(), 17.5);
    MakeSender(0.0);
    Engine::DestroyImmediate(*Sender);
    Sender = &Add<VisitorSender>("Live sender", R"({"_wayGroup": "Streets", "_visitorCreator": "Creator"})");
    const std::vector<int> intervals = Intervals(1, 20.0);
    ASSERT_EQ(intervals.size(), 1u);
    EXPECT_EQ(intervals[0], 23 * FramesPerStep + 1);
    EXPECT_DOUBLE_EQ(Sender->GetFullFlow(), 0.25);
    Driver.Scenes().UnloadAll(); // the scene goes before the state it follows
}

TEST_F(VisitorSenderTest, ASenderWithoutItsPiecesLogsAndSendsNobody) {
    Engine::LogCapture log;
    Sender = &Add<VisitorSender>("Sender", "{}");
    Sender->Init(Flow, FlowUpperEnd);
    Flow.Set(70.0);
    Driver.RunFor(2.0);
    EXPECT_EQ(Sender->SentCount(), 0);
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_NE(log.Errors().front().find("_wayGroup"), std::string::npos) << log.Errors().front();
}

} // namespace
} // namespace FlowTests
