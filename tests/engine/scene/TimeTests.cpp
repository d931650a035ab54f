/*
 * Runs the engine without a display, feeds it frames of chosen length and checks what Engine::Time
 * reports. A StepCounter component notes how many FixedUpdate calls preceded its Update in each
 * frame and which delta each callback read. The fixture puts one counter into a new scene for each
 * test, while the table test builds its own driver for each row. Values such as the time scale go
 * through static Time functions but belong to the running runtime, so one test also checks the
 * readings when no runtime exists.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

// Counts the physics steps of each frame and the deltas it reads.
class StepCounter : public Engine::Component {
public:
    std::vector<int> StepsPerFrame;
    float FixedDelta = 0.0f;
    float FrameDelta = 0.0f;

    void FixedUpdate() override {
        ++_steps;
        FixedDelta = Engine::Time::DeltaTime();
    }
    void Update() override {
        FrameDelta = Engine::Time::DeltaTime();
        // Closes the frame's count. This relies on a frame's physics steps running before its
        // Update; otherwise they would be counted for the next frame.
        StepsPerFrame.push_back(_steps);
        _steps = 0;
    }

private:
    int _steps = 0;
};

class TimeTest : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;
    // Must stay below driver: members are initialised in order of declaration, and this
    // initialiser already uses driver.
    StepCounter& counter = driver.Scenes().CreateScene("Test").CreateNode("N").AddComponent<StepCounter>();
};

TEST(TimeSteps, PhysicsStepsFollowTheAccumulatedScaledTime) {
    struct Case {
        const char* Name;
        double FrameDelta;
        float FixedStep;
        float TimeScale;
        std::vector<int> Expected;
    };
    // In the first row 0.05 s holds two steps of 0.02 and leaves 0.01; the next frame then has
    // 0.06, enough for three, and the pattern repeats. At scale 2 a frame of 0.01 counts as 0.02,
    // one step each time.
    const Case cases[] = {
        {"remainder carried", 0.05, 0.02f, 1.0f, {2, 3, 2, 3}},
        {"slow steps", 0.01, 0.02f, 1.0f, {0, 1, 0, 1}},
        {"double speed", 0.01, 0.02f, 2.0f, {1, 1, 1}},
        {"frozen", 0.05, 0.02f, 0.0f, {0, 0, 0}},
        {"huge frames are capped at 8 steps", 1.0, 0.02f, 1.0f, {8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::HeadlessDriver driver;
        auto& counter = driver.Scenes().CreateScene("Test").CreateNode("N").AddComponent<StepCounter>();
        Engine::Time::SetFixedDeltaTime(c.FixedStep);
        Engine::Time::SetTimeScale(c.TimeScale);
        driver.Step(0.0); // Start comes after the physics steps of its first frame
        counter.StepsPerFrame.clear();
        driver.StepFrames(static_cast<int>(c.Expected.size()), c.FrameDelta);
        EXPECT_EQ(counter.StepsPerFrame, c.Expected);
    }
}

TEST_F(TimeTest, ACappedFrameDropsTheStepsItCouldNotRun) {
    driver.Step(0.0);
    counter.StepsPerFrame.clear();
    driver.Step(1.0);
    // One second at a step of 0.02 would owe 50 steps. If the 42 beyond the cap were kept, this
    // short frame would run 8 again instead of 1.
    driver.Step(0.02);
    EXPECT_EQ(counter.StepsPerFrame, (std::vector<int>{8, 1})) << "the missed steps must not pile up";
}

TEST_F(TimeTest, DeltaTimeReadsTheFixedStepInsidePhysicsSteps) {
    Engine::Time::SetFixedDeltaTime(0.02f);
    driver.StepFrames(3, 0.05);
    EXPECT_FLOAT_EQ(counter.FixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(counter.FrameDelta, 0.05f);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
}

TEST_F(TimeTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    // Quarter seconds are exact in binary, so sums such as 4 * 0.25 = 1.0 carry no rounding error.
    driver.StepFrames(4, 0.25);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeSinceStart(), 1.0);
    Engine::Time::SetTimeScale(0.0f);
    driver.StepFrames(4, 0.25);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeSinceStart(), 1.0) << "game time must stand still at time scale 0";
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.0f);
    EXPECT_DOUBLE_EQ(Engine::Time::UnscaledTime(), 2.0);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(Engine::Time::RealtimeSinceStartup(), 2.0) << "headless, the real clock is the frame clock";
    EXPECT_EQ(Engine::Time::FrameCount(), 8);

    Engine::Time::SetTimeScale(2.0f);
    driver.Step(0.25);
    // One frame of 0.25 at scale 2 adds 0.5 to the 1.0 at which game time stood still.
    EXPECT_DOUBLE_EQ(Engine::Time::TimeSinceStart(), 1.5);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.5f);
}

TEST(TimeWithoutRuntime, EveryReadingIsZero) {
    ASSERT_EQ(Engine::Runtime::Current(), nullptr);
    Engine::Time::SetTimeScale(3.0f);
    EXPECT_EQ(Engine::Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Engine::Time::TimeSinceStart(), 0.0);
    EXPECT_EQ(Engine::Time::UnscaledTime(), 0.0);
    EXPECT_EQ(Engine::Time::RealtimeSinceStartup(), 0.0);
    EXPECT_EQ(Engine::Time::FrameCount(), 0);
    // Zero rather than 3: without a runtime there is nothing to keep the value set above.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Engine::Time::FixedDeltaTime(), 0.0f);
}

TEST_F(TimeTest, SettingsAreKeptByTheRuntime) {
    EXPECT_EQ(Engine::Time::TargetFrameRate(), -1);
    EXPECT_EQ(Engine::Time::VSyncCount(), 1);
    Engine::Time::SetVSyncCount(0);
    Engine::Time::SetTargetFrameRate(60);
    Engine::Time::SetQualityLevel(3);
    EXPECT_EQ(Engine::Time::VSyncCount(), 0);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(Engine::Time::QualityLevel(), 3);
}

} // namespace
