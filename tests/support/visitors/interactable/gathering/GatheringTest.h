#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/visitors/VisitorLevelTest.h"

namespace Game::Interactable::Gathering::Common {
class GatheringPlace;
}

namespace Zelt::Time::Timer {
class TimerTicker;
}

namespace GatheringTests {

// The test level with one of the gathering scenes of data/Scenes/Visitors/ loaded on it.
class GatheringTest : public VisitorTests::VisitorLevelTest {
protected:
    // Loads data/Scenes/Visitors/<name>.json into the level; a logged error fails the test.
    void LoadScene(const std::string& name);
    Engine::Node& NodeAt(const std::string& path);
    // The first component of type T on the node at that path; a missing one fails the test.
    template <typename T>
    T& Get(const std::string& path) {
        T* component = NodeAt(path).GetComponent<T>();
        if (component == nullptr) {
            ADD_FAILURE() << "'" << path << "' lacks the component asked for";
            throw std::runtime_error("missing component on " + path);
        }
        return *component;
    }
    // The scene's ticker, switched on as the game does once the world is built, or left off
    // for a test that ticks by hand.
    Zelt::Time::Timer::TimerTicker& StartTicker(bool active = true);
    void Wait(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
};

// What a gathering place raises, in order: "left:<visitor>" and "count:<its count then>".
class PlaceLog {
public:
    explicit PlaceLog(Game::Interactable::Gathering::Common::GatheringPlace& place);
    ~PlaceLog();
    PlaceLog(const PlaceLog&) = delete;
    PlaceLog& operator=(const PlaceLog&) = delete;

    int Count(const std::string& line) const;

    std::vector<std::string> Lines;

private:
    Game::Interactable::Gathering::Common::GatheringPlace& _place;
    Engine::EventHandle _left;
    Engine::EventHandle _count;
};

} // namespace GatheringTests
