#pragma once

#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "time/timer/ITimer.h"
#include "time/timer/TimerTicker.h"

namespace TimerTests {

// A headless run with one scene holding an active ticker (default interval 0.05 s), on a fake
// clock that moves with the frames.
struct TickerScene {
    explicit TickerScene(std::int64_t utcOffsetSeconds = 0)
        : driver(Engine::DateTime::FromDate(2026, 1, 1, 12, 0, 0, Engine::DateTimeKind::Utc), utcOffsetSeconds),
          scene(driver.Scenes().CreateScene("Timers")), tickerNode(scene.CreateNode("Ticker")),
          ticker(tickerNode.AddComponent<Zelt::Time::Timer::TimerTicker>()) {
        ticker.SetActive(true);
    }

    Engine::HeadlessDriver driver;
    Engine::Scene& scene;
    Engine::Node& tickerNode;
    Zelt::Time::Timer::TimerTicker& ticker;
};

// Writes down what a timer raises, in order: "Started", "Stopped", "Tick 12.5", "Completed".
struct TimerLog {
    std::vector<std::string> entries;
    std::vector<double> ticks;

    void Follow(Zelt::Time::Timer::ITimer& timer) {
        timer.Started().Add([this] { entries.push_back("Started"); });
        timer.Stopped().Add([this] { entries.push_back("Stopped"); });
        timer.Tick().Add([this](double left) {
            entries.push_back("Tick");
            ticks.push_back(left);
        });
    }
    void Clear() {
        entries.clear();
        ticks.clear();
    }
};

} // namespace TimerTests
