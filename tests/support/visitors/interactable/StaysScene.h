#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "support/visitors/VisitorLevelTest.h"
#include "visitors/delegates/VisitorEvents.h"

namespace Zelt::Time::Timer {
class TimerTicker;
}

namespace VisitorTests {

// The navigation test level with data/Scenes/Visitors/Stays.json on it: a rest place
// of two seats (A timed, B infinite) behind the front-left wall, an inspection place with a
// plain point east of shelf 2 and a turning point west of shelf 3, a wait area in the east of
// the sales room (10 s, 4 places) and a wait place of three spots in the storage room. The
// timer ticker runs; the places are initialised.
class StaysScene : public VisitorLevelTest {
protected:
    void SetUp() override;

    // The component on the node at `path` (from the scene's roots); fails the test when missing.
    template <typename T>
    T& Get(const std::string& path) {
        Engine::Node* node = Level->Find(path);
        if (node == nullptr || node->GetComponent<T>() == nullptr) {
            ADD_FAILURE() << "the scene has no " << Engine::ComponentTypeOf<T>().Name << " at \"" << path << "\"";
            throw std::runtime_error("missing component");
        }
        return *node->GetComponent<T>();
    }
    Engine::Node& NodeAt(const std::string& path);

    // Game time since the run began, as the frame loop counts it.
    static double Now();
    void Wait(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    Zelt::Time::Timer::TimerTicker* Ticker = nullptr;
};

// The visitor events of the sources it watches, with the game time each came at.
class EventLog {
public:
    struct Entry {
        std::string Event;
        const Game::Visitors::Common::Visitor* Who;
        double Time;
    };

    EventLog() = default;
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog();

    void Watch(Game::Delegates::VisitorEventSource& source, const std::string& name);
    void WatchBusy(Engine::EventSource<bool>& source, const std::string& name);

    const std::vector<Entry>& Entries() const { return _entries; }
    int Count(const std::string& event) const;
    // The first entry of that event, or nullptr.
    const Entry* First(const std::string& event) const;
    // "Event(visitor name)" in order, for messages and order checks.
    std::vector<std::string> Names() const;

private:
    std::vector<Entry> _entries;
    std::vector<std::pair<Game::Delegates::VisitorEventSource*, Engine::EventHandle>> _visitorSources;
    std::vector<std::pair<Engine::EventSource<bool>*, Engine::EventHandle>> _busySources;
};

} // namespace VisitorTests
