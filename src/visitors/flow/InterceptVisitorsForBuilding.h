#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interceptable {

class IBuilding;
class InterceptWayGroup;

// Between the streets and the store: a visitor intercepted at a junction is offered to the
// building and walks on along that junction's out-way when the building refuses it; a visitor
// the building lets go of rejoins the streets at the nearest exit junction. It listens to the
// building and the junctions from when it wakes until it is destroyed.
class InterceptVisitorsForBuilding : public Engine::Component {
public:
    InterceptVisitorsForBuilding() = default;
    ~InterceptVisitorsForBuilding() override;
    InterceptVisitorsForBuilding(const InterceptVisitorsForBuilding&) = delete;
    InterceptVisitorsForBuilding& operator=(const InterceptVisitorsForBuilding&) = delete;

    // Designer-set fields: _building, _wayGroups.
    static void Describe(Engine::Fields<InterceptVisitorsForBuilding>& f);

    // The junction a visitor leaving the building at its present position is sent to: the
    // nearest exit group (strictly nearer wins, so the first of equals), or with no exit group
    // the first group; nullptr when there are none.
    InterceptWayGroup* GetExitGroup(const Visitors::Common::Visitor& visitor) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void WayGroupOnVisitorLeft(InterceptWayGroup& group, Visitors::Common::Visitor& visitor);
    void BuildingOnVisitorLeft(Visitors::Common::Visitor& visitor);

    Engine::WeakRef<IBuilding> _building;
    std::vector<Engine::WeakRef<InterceptWayGroup>> _wayGroups;
    Engine::WeakRef<IBuilding> _subscribedBuilding;
    std::vector<Engine::WeakRef<InterceptWayGroup>> _subscribedGroups;
};

} // namespace Game::Interceptable
