#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "visitors/ways/Way.h"

namespace Game::Ways {

// Several ways behind one: a visitor starts on a random member (wherever it was meant to start)
// and the members' VisitorLeft comes out as the group's own. A group has no points of its own,
// so the path form of AddVisitor and the point queries fail with NotImplementedError:
// designers must not put a group where a point or a path of it is asked for.
class WayGroup : public Way {
public:
    WayGroup() = default;
    ~WayGroup() override;
    WayGroup(const WayGroup&) = delete;
    WayGroup& operator=(const WayGroup&) = delete;

    // Designer-set fields: _ways.
    static void Describe(Engine::Fields<WayGroup>& f);

    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    void AddVisitor(Visitors::Common::Visitor& visitor, Engine::Node* startPoint) override;
    void AddVisitor(Visitors::Common::Visitor& visitor, const Engine::NavMeshPath& path) override;
    Engine::Node* GetPoint(int index) override;
    Engine::Node* GetLastPoint() override;
    Engine::Node* GetStartPoint() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void WayOnVisitorLeft(Visitors::Common::Visitor& visitor);

    std::vector<Engine::WeakRef<Way>> _ways;
    Delegates::VisitorLeft _visitorLeft;
    std::vector<Engine::WeakRef<Way>> _subscribed;
};

} // namespace Game::Ways
