/*
 * Loads the scene of places where visitors stay and records the events raised there. SetUp puts
 * the scene file on the visitor level, starts its ticker and then initialises the rest and
 * inspection places. EventLog subscribes to the sources a test names and stores entries in the
 * order they arrive, stamped with game time. Tests then query those entries by exact event name or
 * as a list of strings.
 */
#include "support/visitors/interactable/StaysScene.h"

#include <stdexcept>

#include "engine/scene/Time.h"
#include "engine/serialization/SceneFiles.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/Visitor.h"
#include "visitors/interactable/inspection/InspectionPlace.h"
#include "visitors/interactable/rest/RestPlace.h"

namespace VisitorTests {

void StaysScene::SetUp() {
    VisitorLevelTest::SetUp();
    Engine::SceneFiles::Load(*Level, std::string(GROCER_DATA_DIR) + "/Scenes/Visitors/Stays.json");
    Ticker = &Get<Zelt::Time::Timer::TimerTicker>("Timer ticker");
    Ticker->SetActive(true);
    Get<Game::Interactable::Rest::RestPlace>("Rest place").Init();
    Get<Game::Interactable::Inspection::InspectionPlace>("Inspection place").Init();
}

Engine::Node& StaysScene::NodeAt(const std::string& path) {
    Engine::Node* node = Level->Find(path);
    if (node == nullptr) {
        ADD_FAILURE() << "the scene has no node \"" << path << "\"";
        // The failure alone would let the function run on, and it has no node to return a
        // reference to, so it throws as well.
        throw std::runtime_error("missing node");
    }
    return *node;
}

double StaysScene::Now() { return Engine::Time::TimeSinceStart(); }

// The handlers hold a pointer to this log, so they must go before it does. The watched sources
// must therefore outlive the log.
EventLog::~EventLog() {
    for (auto& [source, handle] : _visitorSources) {
        source->Remove(handle);
    }
    for (auto& [source, handle] : _busySources) {
        source->Remove(handle);
    }
}

void EventLog::Watch(Game::Delegates::VisitorEventSource& source, const std::string& name) {
    const Engine::EventHandle handle = source.Add([this, name](Game::Visitors::Common::Visitor& visitor) {
        _entries.push_back({name, &visitor, Engine::Time::TimeSinceStart()});
    });
    _visitorSources.emplace_back(&source, handle);
}

void EventLog::WatchBusy(Engine::EventSource<bool>& source, const std::string& name) {
    const Engine::EventHandle handle = source.Add([this, name](bool isBusy) {
        // The state becomes part of the name: watching as "Busy" records "Busy(true)" or
        // "Busy(false)", so Count("Busy") finds none of them. There is no visitor to store.
        _entries.push_back({name + (isBusy ? "(true)" : "(false)"), nullptr, Engine::Time::TimeSinceStart()});
    });
    _busySources.emplace_back(&source, handle);
}

int EventLog::Count(const std::string& event) const {
    int count = 0;
    for (const Entry& entry : _entries) {
        count += entry.Event == event ? 1 : 0;
    }
    return count;
}

// The result points into the entry list, so it may dangle once another event is recorded.
const EventLog::Entry* EventLog::First(const std::string& event) const {
    for (const Entry& entry : _entries) {
        if (entry.Event == event) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<std::string> EventLog::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries) {
        // The visitor's name is read now and not when the event came, so recorded visitors must
        // still exist. A visitor event gives "Left(Anna)"; a busy event stays as stored.
        names.push_back(entry.Who != nullptr ? entry.Event + "(" + entry.Who->GetNode().Name() + ")" : entry.Event);
    }
    return names;
}

} // namespace VisitorTests
