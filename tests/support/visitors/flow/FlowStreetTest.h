#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/values/DoubleValue.h"
#include "engine/scene/Node.h"
#include "support/visitors/ways/WayLevelTest.h"
#include "visitors/delegates/VisitorEvents.h"
#include "visitors/flow/IBuilding.h"

namespace Game::Visitors {
class VisitorCreator;
class VisitorSender;
} // namespace Game::Visitors

namespace Game::Ways {
class AdvancedWayGroup;
}

namespace FlowTests {

// A building that takes in whom the test says, remembers whom it was offered, and lets a
// visitor go when the test says.
class FakeBuilding final : public Game::Interceptable::IBuilding {
public:
    Game::Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    bool TryAddVisitor(Game::Visitors::Common::Visitor& visitor) override {
        Offered.push_back(&visitor);
        return Accepts;
    }
    void Release(Game::Visitors::Common::Visitor& visitor) { _visitorLeft.Raise(visitor); }

    bool Accepts = false;
    std::vector<Game::Visitors::Common::Visitor*> Offered;

private:
    Game::Delegates::VisitorLeft _visitorLeft;
};

// The street of the navigation test level (z = -12) with the visitor flow's pieces on it:
// a creator of two of the game's looks, the streets' spawn and end ways, and a sender whose
// flow the test sets (visitors a minute, of a range up to 70).
//
//   "Sidewalk"     the spawn way, from x -18 to -12; the visitors sent walk it and go home
//   "Streets"    the AdvancedWayGroup: spawn way "Sidewalk", end ways "Sidewalk" and those of
//                AddEndWay
class FlowStreetTest : public WayTests::WayLevelTest {
protected:
    static constexpr float FlowUpperEnd = 70.0f;

    void SetUp() override;

    // An end way of the streets (the visitor goes home past its last point).
    void AddEndWay(const std::string& name, std::initializer_list<Engine::Vector3> points);
    // Makes the sender (after the end ways: the streets' group is made with it).
    Game::Visitors::VisitorSender& MakeSender(double flow);

    // Visitors taken from the creator's pools and not yet back.
    std::size_t Active();
    std::size_t Made();

    Game::Visitors::VisitorCreator* Creator = nullptr;
    Game::Visitors::VisitorSender* Sender = nullptr;
    Game::Ways::AdvancedWayGroup* Streets = nullptr;
    Zelt::Common::Values::DoubleValue Flow{0.0};

private:
    std::vector<std::string> _endWays{"Sidewalk"};
};

} // namespace FlowTests
