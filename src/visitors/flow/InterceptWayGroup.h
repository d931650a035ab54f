#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Engine {
class Node;
}

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {
class Way;
}

namespace Game::Interceptable {

// A junction on a street in front of the store. Of the visitors that leave its in-way, a share
// (_interceptChance percent) is offered onwards through VisitorLeft, to be asked into the
// building; the others walk on along its out-way. Exit groups are where visitors leaving the
// building rejoin the streets. It listens to the in-way from when it wakes until it is destroyed.
class InterceptWayGroup : public Engine::Component {
public:
    static constexpr double DefaultInterceptChance = 20.0;

    InterceptWayGroup() = default;
    ~InterceptWayGroup() override;
    InterceptWayGroup(const InterceptWayGroup&) = delete;
    InterceptWayGroup& operator=(const InterceptWayGroup&) = delete;

    // Designer-set fields: _isExitWayGroup, _inWay, _outWay, _interceptChance (percent).
    static void Describe(Engine::Fields<InterceptWayGroup>& f);

    bool IsExitWayGroup() const { return _isExitWayGroup; }
    // An intercepted visitor, handed on; whoever listens decides where it goes.
    Engine::EventSource<InterceptWayGroup&, Visitors::Common::Visitor&>& VisitorLeft() { return _visitorLeft; }

    // Starts the visitor on the out-way at its first point.
    void AddVisitor(Visitors::Common::Visitor& visitor);
    // The straight-line distance from the node to the out-way's start (infinite without one).
    float GetDistance(const Engine::Node& node) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void InWayOnVisitorLeft(Visitors::Common::Visitor& visitor);

    bool _isExitWayGroup = false;
    Engine::WeakRef<Ways::Way> _inWay;
    Engine::WeakRef<Ways::Way> _outWay;
    double _interceptChance = DefaultInterceptChance;
    Engine::Event<InterceptWayGroup&, Visitors::Common::Visitor&> _visitorLeft;
    Engine::WeakRef<Ways::Way> _subscribed;
};

} // namespace Game::Interceptable
