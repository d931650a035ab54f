#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "visitors/interactable/queueable/QueueBehaviour.h"

namespace Game::Interactable::Queueable {

class QueuePoint;

// A row of points; the first is the head, where the visitor is served. Visitors join at the
// first free point, and every release from the head moves everyone behind up one place, so the
// busy points always run unbroken from the head and a busy last point means the row is full.
class Queue : public QueueBehaviour {
public:
    Queue() = default;
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;

    // Designer-set fields: _points (the head first).
    static void Describe(Engine::Fields<Queue>& f);

    Delegates::VisitorEventSource& Reached() override { return _reached; }
    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    Engine::EventSource<int>& VisitorCountValueChanged() override { return _visitorCountValueChanged; }
    int VisitorCount() const override { return _visitorCount; }
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetNextVisitor(Visitor*& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;
    // The last point is free.
    bool IsFree() const override;
    bool ToFree() override;
    // The points minus the visitors.
    int GetFreePointCount() const override;

    int PointCount() const { return static_cast<int>(_points.size()); }
    // The point at `index` (0 is the head), or nullptr.
    QueuePoint* GetPoint(int index) const;

    void Awake() override;
    void OnDestroy() override;

protected:
    void SetVisitorCount(int visitorCount) override;

private:
    QueuePoint* FindFreePoint() const;
    // Releases the head (its visitor is the result, or nullptr) and moves everyone behind up.
    Visitor* Advance();
    void HeadQueuePointOnReached(Visitor& visitor);

    std::vector<Engine::WeakRef<QueuePoint>> _points;
    Engine::Event<Visitor&> _reached;
    Delegates::VisitorLeft _visitorLeft;
    Engine::Event<int> _visitorCountValueChanged;
    int _visitorCount = 0;
    Engine::WeakRef<QueuePoint> _headQueuePoint;
};

} // namespace Game::Interactable::Queueable
