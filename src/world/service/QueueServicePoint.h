#pragma once

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "world/service/ServicePoint.h"

namespace Game::Interactable::Queueable {
class QueueBehaviour;
}

namespace Game::Interactable::Gathering::Common {
class GatheringPlace;
}

namespace Game::GameWorld::Service {

// A checkout's queue: visitors join at its back, the head is served, and a freed head walks on
// to the output point when there is one (it counts as left once it gets there), or counts as
// left at once. Busy while the queue is full.
class QueueServicePoint : public ServicePoint {
public:
    // Designer-set fields: _queue, _outputPoint (optional).
    static void Describe(Engine::Fields<QueueServicePoint>& f);

    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    Delegates::VisitorEventSource& Reached() override { return _reached; }

    // Throws SceneFileError naming _queue when there is none.
    void Init() override;
    int GetFreePlacesCount() const override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    // Not offered: a queue gives up its visitors only at the head. Throws NotImplementedError.
    bool TryGetVisitor(Visitor*& visitor) override;
    void ToFree() override;
    void Destroy() override;

    void OnDestroy() override { Destroy(); }

private:
    void QueueOnReached(Visitor& visitor);
    void QueueOnVisitorLeft(Visitor& visitor);
    void QueueOnVisitorCountValueChanged(int count);
    void OutputPointOnVisitorLeft(Visitor& visitor);
    void UpdateBusy();

    Engine::WeakRef<Interactable::Queueable::QueueBehaviour> _queue;
    Engine::WeakRef<Interactable::Gathering::Common::GatheringPlace> _outputPoint;
    Delegates::VisitorLeft _visitorLeft;
    Engine::Event<Visitor&> _reached;

    // What Init subscribed to, so that Destroy leaves exactly those.
    Engine::WeakRef<Interactable::Queueable::QueueBehaviour> _followedQueue;
    Engine::WeakRef<Interactable::Gathering::Common::GatheringPlace> _followedOutput;
};

} // namespace Game::GameWorld::Service
