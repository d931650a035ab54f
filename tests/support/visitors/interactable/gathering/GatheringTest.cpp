/*
 * Loads a gathering scene by name and logs what a gathering place raises. A test calls LoadScene
 * first, since NodeAt and StartTicker look up nodes that come from the file. PlaceLog subscribes
 * in its constructor and unsubscribes in its destructor, writing both kinds of event into one list
 * so that their relative order can be checked.
 */
#include "support/visitors/interactable/gathering/GatheringTest.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/serialization/SceneFiles.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/Visitor.h"
#include "visitors/interactable/gathering/common/GatheringPlace.h"

namespace GatheringTests {

void GatheringTest::LoadScene(const std::string& name) {
    // Opened before the load, so errors logged while the scene is read are caught. They fail the
    // test without stopping it.
    Engine::LogCapture log;
    Engine::SceneFiles::Load(*Level, std::string(GROCER_DATA_DIR) + "/Scenes/Visitors/" + name + ".json");
    for (const std::string& error : log.Errors()) {
        ADD_FAILURE() << "loading " << name << " logged: " << error;
    }
}

Engine::Node& GatheringTest::NodeAt(const std::string& path) {
    Engine::Node* node = Level->Find(path);
    if (node == nullptr) {
        ADD_FAILURE() << "the scene has no node '" << path << "'";
        // Throws because a reference must be returned and there is no node.
        throw std::runtime_error("missing node " + path);
    }
    return *node;
}

Zelt::Time::Timer::TimerTicker& GatheringTest::StartTicker(bool active) {
    auto& ticker = Get<Zelt::Time::Timer::TimerTicker>("Ticker");
    ticker.SetActive(active);
    return ticker;
}

PlaceLog::PlaceLog(Game::Interactable::Gathering::Common::GatheringPlace& place) : _place(place) {
    _left = place.VisitorLeft().Add(
        [this](Game::Visitors::Common::Visitor& visitor) { Lines.push_back("left:" + visitor.GetNode().Name()); });
    // This event carries no number, so the handler asks the place for its count at that moment.
    _count = place.VisitorCountValueChanged().Add(
        [this] { Lines.push_back("count:" + std::to_string(_place.VisitorCount())); });
}

// Both handlers capture this log, so they are removed before it goes; the place must still be
// alive then.
PlaceLog::~PlaceLog() {
    _place.VisitorLeft().Remove(_left);
    _place.VisitorCountValueChanged().Remove(_count);
}

// Compares whole lines: "count:1" does not match "count:12".
int PlaceLog::Count(const std::string& line) const {
    return static_cast<int>(std::count(Lines.begin(), Lines.end(), line));
}

} // namespace GatheringTests
