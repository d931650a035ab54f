#pragma once

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "world/service/ServicePoint.h"

namespace Game::Interactable::Common {
class InteractionPoint;
}

namespace Game::GameWorld::Service {

// A service place of one spot: the interaction point deals with its visitor in its own time and
// hands it back itself, so the point cannot be freed from outside. Busy while the spot is.
class SingleServicePoint : public ServicePoint {
public:
    // Designer-set fields: _interactionPoint.
    static void Describe(Engine::Fields<SingleServicePoint>& f);

    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    Delegates::VisitorEventSource& Reached() override { return _reached; }

    // Throws SceneFileError naming _interactionPoint when there is none.
    void Init() override;
    // 1 while the spot is open and free, else 0.
    int GetFreePlacesCount() const override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;
    // Not offered: the spot lets its visitor go by itself. Throws NotImplementedError.
    void ToFree() override;
    void Destroy() override;

    void OnDestroy() override { Destroy(); }

private:
    void InteractionPointOnVisitorTakenAway(Visitor& visitor);
    void InteractionPointOnVisitorLeft(Visitor& visitor);
    void InteractionPointOnBusyChanged(bool isBusy);

    Engine::WeakRef<Interactable::Common::InteractionPoint> _interactionPoint;
    Delegates::VisitorLeft _visitorLeft;
    Engine::Event<Visitor&> _reached;
    Engine::WeakRef<Interactable::Common::InteractionPoint> _followedPoint;
};

} // namespace Game::GameWorld::Service
