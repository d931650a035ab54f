/*
 * Checks the displays that follow a countdown: one writes the time left as text and two fill a
 * progress bar. SetUp creates the ticker and then one timer, which a test hands to a display
 * through a TimerDisplay or through an Oven. Starting the timer and running the scene makes it
 * tick, and the tests read the text or the fill amount. They also disable, enable and destroy
 * displays and count the listeners on Tick to see that none is left over.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "support/ui/WidgetRig.h"
#include "time/TimeConvertor.h"
#include "time/timer/ProgressTimer.h"
#include "time/timer/TemporaryBehaviour.h"
#include "time/timer/TimerTicker.h"
#include "ui/displays/ProgressBarDisplay.h"
#include "ui/progressbars/ImageFillProgressBar.h"
#include "ui/timer/ProgressTimerDisplay.h"
#include "ui/timer/TimerDisplay.h"
#include "ui/timer/TimerTimeDisplay.h"

namespace {

using WidgetRig::RecordingText;
using Zelt::Time::TimeConvertor;
using Zelt::Time::TimeFormat;
using Zelt::Time::Timer::ITimer;
using Zelt::Time::Timer::ProgressTimer;
using Zelt::Time::Timer::TemporaryBehaviour;
using Zelt::Time::Timer::TimerTicker;
using Zelt::Time::Timer::UI::ProgressTimerDisplay;
using Zelt::Time::Timer::UI::TimerDisplay;
using Zelt::Time::Timer::UI::TimerTimeDisplay;
using Zelt::UI::Displays::ProgressBarDisplay;
using Zelt::UI::ProgressBars::ImageFillProgressBar;

// An object in the scene with a timer to show, like a storage rack.
class Oven : public TemporaryBehaviour {
public:
    ITimer* Timer() const override { return Baking; }
    // Not owned, and null until a test sets it, which is how a test gives a display an owner with
    // no timer yet.
    ITimer* Baking = nullptr;
};

// The timer outlives the scene whose displays follow it (a base listed before the fixture);
// it is made once the scene's ticker exists, as progress timers take the ticker when built.
struct Timers {
    std::unique_ptr<ProgressTimer> timer;
};

// Bases are built from left to right and destroyed in reverse, which is what makes their order
// here matter.
class TimerDisplays : protected Timers, public WidgetRig::Fixture {
protected:
    void SetUp() override {
        // The order of these three steps is fixed: the scene, then the ticker that lives in it,
        // then the timer that needs the ticker.
        Fixture::SetUp();
        scene.CreateNode("Ticker").AddComponent<TimerTicker>().SetActive(true);
        timer = std::make_unique<ProgressTimer>();
    }

    // A bar on a node of its own (the displays show and hide it), filled without animation.
    Engine::Image& AddBar(Engine::Node& parent, ImageFillProgressBar*& bar) {
        Engine::Node& node = parent.CreateChild("Bar");
        auto& fill = node.AddComponent<Engine::Image>();
        bar = &node.AddComponent<ImageFillProgressBar>();
        Set(*bar, "_fill", ".");
        return fill;
    }
};

TEST_F(TimerDisplays, TimerTimeDisplayWritesTheTimeLeftAtEveryTickWhileEnabled) {
    Engine::Node& holderNode = Dormant("Holder");
    auto& holder = holderNode.AddComponent<TimerDisplay>();
    // The holder gets its timer before the display wakes, so the display finds one when it is
    // enabled.
    holder.Init(*timer);
    Wake(holderNode);
    Engine::Node& node = Dormant("Time");
    auto& text = node.AddComponent<RecordingText>();
    auto& display = node.AddComponent<TimerTimeDisplay>();
    SetRef(display, "_timerDisplay", holderNode);
    Set(display, "_timerRenderer", ".");
    Set(display, "_timeFormatType", "TwoValuesWithoutText");
    Wake(node);

    timer->Start(65);
    EXPECT_EQ(text.Writes, 0) << "nothing is written before the first tick";
    Run(0.25);
    ASSERT_GT(text.Writes, 0);
    EXPECT_EQ(text.Value, TimeConvertor::ToString(timer->LeftTime(), TimeFormat::TwoValuesWithoutText));
    // Started at 65 s, the timer has about 64.75 s left, which is one minute and 4 whole seconds:
    // the fraction is dropped, not rounded up to 01:05.
    EXPECT_EQ(text.Value, "01:04");

    display.SetEnabled(false);
    const int writes = text.Writes;
    Run(0.5);
    EXPECT_EQ(text.Writes, writes) << "a disabled display must not follow the timer";
    display.SetEnabled(true);
    Run(0.25);
    EXPECT_GT(text.Writes, writes);
    // The display was enabled twice and disabled once. A count of 2 would mean that disabling had
    // left its listener behind, and each tick would then write twice.
    EXPECT_EQ(timer->Tick().Count(), 1u) << "one subscription, however often it was enabled";
}

TEST_F(TimerDisplays, TimerTimeDisplayWithoutATimerWaitsQuietly) {
    Engine::Node& holderNode = Dormant("Holder");
    // Init is not called, so the display wakes beside a holder that has no timer to give.
    holderNode.AddComponent<TimerDisplay>();
    Wake(holderNode);
    Engine::Node& node = Dormant("Time");
    auto& text = node.AddComponent<RecordingText>();
    auto& display = node.AddComponent<TimerTimeDisplay>();
    SetRef(display, "_timerDisplay", holderNode);
    Set(display, "_timerRenderer", ".");
    Wake(node);
    Run(0.25);
    EXPECT_EQ(text.Writes, 0);
}

TEST_F(TimerDisplays, ProgressTimerDisplayShowsTheBarWhileTheTimerRuns) {
    struct Case {
        const char* Name;
        bool IsActiveWait;
        bool RunningAtCreation;
    };
    const Case cases[] = {
        {"stopped at creation", false, false},
        {"running at creation", false, true},
        {"always shown", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // One timer serves all the cases, so it is stopped before each case decides how it starts.
        timer->Stop();
        if (c.RunningAtCreation) {
            // The second argument is the time left: 3 of 4 s gives a progress of 0.75. Progress
            // therefore falls from 1 to 0 as the timer runs.
            timer->Start(4, 3);
        }
        Engine::Node& node = Dormant(c.Name);
        auto& oven = node.AddComponent<Oven>();
        oven.Baking = timer.get();
        ImageFillProgressBar* bar = nullptr;
        Engine::Image& fill = AddBar(node, bar);
        auto& display = node.AddComponent<ProgressTimerDisplay>();
        Set(display, "_temporaryBehaviour", ".");
        Set(display, "_progressBar", "./Bar");
        Set(display, "_isActiveWait", c.IsActiveWait);
        Wake(node);

        EXPECT_EQ(bar->GetNode().ActiveSelf(), c.IsActiveWait || c.RunningAtCreation) << "when created";
        if (c.RunningAtCreation) {
            EXPECT_FLOAT_EQ(fill.FillAmount(), 0.75f) << "a running timer's progress is shown at once";
        }

        // In the "running at creation" case this restarts a timer that is already going; with the
        // full 2 s left the bar jumps from 0.75 to 1.
        timer->Start(2);
        EXPECT_TRUE(bar->GetNode().ActiveSelf());
        EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f) << "Started shows the progress";
        Run(1.0);
        // The bar has to match the timer closely, while the check against 1 s out of 2 s is
        // looser, since the timer advances in steps and may not stand at exactly half.
        EXPECT_NEAR(fill.FillAmount(), timer->GetProgress(), 1e-6);
        EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.05f);

        timer->Stop();
        EXPECT_EQ(bar->GetNode().ActiveSelf(), c.IsActiveWait) << "after Stopped";
        Engine::DestroyImmediate(node);
        // Also ensures that the next case starts with no listeners from this one.
        EXPECT_EQ(timer->Tick().Count(), 0u) << "a destroyed display lets the timer go";
    }
}

TEST_F(TimerDisplays, ProgressTimerDisplayTakesATimerThatCameAfterItsCreation) {
    Engine::Node& node = Dormant("Late");
    auto& oven = node.AddComponent<Oven>();
    ImageFillProgressBar* bar = nullptr;
    Engine::Image& fill = AddBar(node, bar);
    auto& display = node.AddComponent<ProgressTimerDisplay>();
    Set(display, "_temporaryBehaviour", ".");
    Set(display, "_progressBar", "./Bar");
    Wake(node);
    EXPECT_TRUE(bar->GetNode().ActiveSelf()) << "with no timer the bar is left alone";

    oven.Baking = timer.get();
    // Setting Baking raises no event, so the display is switched off and on to make it ask the
    // oven for its timer again.
    display.SetEnabled(false);
    display.SetEnabled(true);
    timer->Start(1);
    Run(0.5);
    EXPECT_NEAR(fill.FillAmount(), timer->GetProgress(), 1e-6);
}

TEST_F(TimerDisplays, ProgressBarDisplayShowsTheProgressWhenEnabledAndAtEveryTick) {
    Engine::Node& node = Dormant("Panel");
    auto& holder = node.AddComponent<TimerDisplay>();
    ImageFillProgressBar* bar = nullptr;
    Engine::Image& fill = AddBar(node, bar);
    // Starts empty so that the 0.25 expected below, 1 s left out of 4, can come only from the
    // display.
    fill.SetFillAmount(0.0f);
    auto& display = node.AddComponent<ProgressBarDisplay>();
    Set(display, "_timerDisplay", ".");
    Set(display, "_progressBar", "./Bar");
    holder.Init(*timer);
    timer->Start(4, 1);
    Wake(node);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f) << "once when enabled";

    // The second Start gives the full 4 s again, so after 1 s about 3 / 4 = 0.75 is left.
    timer->Stop();
    timer->Start(4);
    Run(1.0);
    EXPECT_NEAR(fill.FillAmount(), timer->GetProgress(), 1e-6);
    EXPECT_NEAR(fill.FillAmount(), 0.75f, 0.05f);

    display.SetEnabled(false);
    const float shown = fill.FillAmount();
    // The timer still has about 3 s left here and goes on running, so a display that still
    // listened would change the fill.
    Run(1.0);
    EXPECT_EQ(fill.FillAmount(), shown) << "a disabled display must not follow the timer";
}

} // namespace
