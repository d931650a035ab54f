#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "state/data/WorldStateData.h"

namespace Engine {
class Node;
}

namespace Game::Ways {
class SinglePointWay;
}

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Visitors {

class IGeneralRoom;
class VisitorCreator;
class VisitorSender;

// Puts visitors back after a restart, once per world build: a handful on the streets (in
// proportion to the flow, at least 5, at most one per restore point), then every visitor saved
// at an open checkout, then every visitor saved among the shelves. Each saved list is consumed
// and cleared, so a later save writes only the visitors live then.
//
// A checkout that refuses a saved visitor drops it and the rest of its list, with a warning
// naming the checkout and the list; the sales floor refusing one drops it and the rest silently.
class VisitorLoader : public Engine::Component {
public:
    // The fewest visitors put back on the streets (fewer only when there are fewer points).
    static constexpr int MinimumStreetVisitors = 5;
    // Visits a visitor restored among the shelves still wants: drawn from 1 to 3.
    static constexpr int FewestVisits = 1;
    static constexpr int MostVisits = 3;

    VisitorLoader();
    ~VisitorLoader() override;

    // Designer-set fields: _visitorCreator, _generalRoom, _visitorSender, _parentPoints,
    // _points (the restore points on the streets), _maxFlow (kept for the designers; unused).
    static void Describe(Engine::Fields<VisitorLoader>& f);

    // Called once by the world's entry point, after everything is set up and before the
    // timers run. A second call restores nothing more on the checkouts and shelves (their
    // lists are gone) but sends another handful onto the streets.
    void Init();

    // How many visitors go back on the streets at a flow of `fullFlow` (the share of the
    // flow's upper end) with `points` restore points.
    static int StreetVisitorCount(double fullFlow, int points);
    // The warning for a checkout that would not take back its saved visitors.
    static std::string RefusedWarning(int placeId, const Core::VisitorsInsideStateData& saved);

private:
    void LoadStreetVisitors();
    void LoadCheckoutVisitors(IGeneralRoom& room);
    void LoadShelfVisitors(IGeneralRoom& room);
    Common::Visitor* MakeVisitor(const Core::VisitorStateData& saved);
    std::string Where() const;

    Engine::WeakRef<VisitorCreator> _visitorCreator;
    Engine::WeakRef<IGeneralRoom> _generalRoom;
    Engine::WeakRef<VisitorSender> _visitorSender;
    Engine::WeakRef<Engine::Node> _parentPoints;
    std::vector<Engine::WeakRef<Ways::SinglePointWay>> _points;
    int _maxFlow = 0;
};

} // namespace Game::Visitors
