#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "common/values/IntValue.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "localization/Localization.h"
#include "localization/Localized.h"
#include "time/timer/ProgressTimer.h"
#include "time/timer/TemporaryBehaviour.h"
#include "time/timer/TimerTicker.h"
#include "ui/displays/IntValueDisplay.h"
#include "ui/progressbars/ImageFillProgressBar.h"
#include "ui/timer/ProgressTimerDisplay.h"
#include "ui/timer/TimerDisplay.h"
#include "ui/timer/TimerTimeDisplay.h"

namespace {

using Zelt::Time::Timer::ITimer;
using Zelt::Time::Timer::ProgressTimer;
using Zelt::Time::Timer::TemporaryBehaviour;

// A text that keeps what it is given, as a label does.
class Label : public Zelt::Localization::Localized {
public:
    using Localized::SetValue;
    Engine::Color GetColor() const override { return Engine::Color::White(); }
    void SetColor(Engine::Color) override {}
    void SetValue(const std::string& value) override { _value = value; }

private:
    std::string _value;
};

class Rack : public TemporaryBehaviour {
public:
    ITimer* Timer() const override { return Loading; }
    ITimer* Loading = nullptr;
};

// A ticking frame over racks that each show their timer twice: as a bar (ProgressTimerDisplay
// over an image fill) and as the time left (TimerTimeDisplay). Every frame ticks, and the
// timers are far too long to complete, so the timed loop is the displays' work on a tick.
void DisplaysOnATick(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Zelt::RegisterGameComponents();
    std::vector<std::unique_ptr<ProgressTimer>> timers;
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Bench");
    scene.CreateNode("Ticker").AddComponent<Zelt::Time::Timer::TimerTicker>().SetActive(true);
    // The time texts follow the language, as in the game; without a Localization they would
    // look for one at every tick.
    scene.CreateNode("Localization").AddComponent<Zelt::Localization::Localization>();
    timers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        timers.push_back(std::make_unique<ProgressTimer>());
        Engine::Node& node = scene.CreateNode("Rack " + std::to_string(i));
        node.SetActive(false);
        node.AddComponent<Rack>().Loading = timers.back().get();
        node.AddComponent<Zelt::Time::Timer::UI::TimerDisplay>().Init(*timers.back());
        node.AddComponent<Label>();
        Engine::Node& bar = node.CreateChild("Bar");
        bar.AddComponent<Engine::Image>();
        Engine::FieldAccess::Set(bar.AddComponent<Zelt::UI::ProgressBars::ImageFillProgressBar>(), "_fill", ".");
        auto& progress = node.AddComponent<Zelt::Time::Timer::UI::ProgressTimerDisplay>();
        Engine::FieldAccess::Set(progress, "_temporaryBehaviour", ".");
        Engine::FieldAccess::Set(progress, "_progressBar", "./Bar");
        auto& time = node.AddComponent<Zelt::Time::Timer::UI::TimerTimeDisplay>();
        Engine::FieldAccess::Set(time, "_timerDisplay", ".");
        Engine::FieldAccess::Set(time, "_timerRenderer", ".");
        Engine::FieldAccess::Set(time, "_timeFormatType", "TwoValuesWithoutText");
        node.SetActive(true);
        timers.back()->Start(1e9);
    }
    driver.StepFrames(3, 0.05); // warm up
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            driver.Step(0.05);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(DisplaysOnATick)->Arg(100);

// A counter display redrawn at every change of its value: "1 234 567" with the culture's
// group separators, into a text that keeps its buffer.
void IntValueDisplayRedraw(benchmark::State& state) {
    Zelt::RegisterGameComponents();
    Zelt::Common::Values::IntValue visitors{1'000'000};
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Bench");
    Engine::Node& node = scene.CreateNode("Visitors");
    node.SetActive(false);
    node.AddComponent<Engine::Text>();
    auto& display = node.AddComponent<Zelt::UI::Displays::IntValueDisplay>();
    Engine::FieldAccess::Set(display, "_valueText", ".");
    node.SetActive(true);
    display.Init(visitors);
    int value = 1'000'000;
    visitors.Set(++value); // warm up
    {
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            visitors.Set(++value);
        }
    }
}
BENCHMARK(IntValueDisplayRedraw);

} // namespace
