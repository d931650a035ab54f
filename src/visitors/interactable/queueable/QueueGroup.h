#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "visitors/interactable/queueable/QueueBehaviour.h"

namespace Game::Interactable::Queueable {

class Queue;

// Several rows behind one counter. A new visitor joins the free row with the fewest visitors
// (the first of equals); releases from the head take turns over the rows.
class QueueGroup : public QueueBehaviour {
public:
    QueueGroup() = default;
    QueueGroup(const QueueGroup&) = delete;
    QueueGroup& operator=(const QueueGroup&) = delete;

    // Designer-set fields: _queues.
    static void Describe(Engine::Fields<QueueGroup>& f);

    Delegates::VisitorEventSource& Reached() override { return _reached; }
    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    Engine::EventSource<int>& VisitorCountValueChanged() override { return _visitorCountValueChanged; }
    int VisitorCount() const override { return _visitorCount; }
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetNextVisitor(Visitor*& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;
    // Any row is free.
    bool IsFree() const override;
    bool ToFree() override;
    // The sum over the rows.
    int GetFreePointCount() const override;

    int QueueCount() const { return static_cast<int>(_queues.size()); }
    // The row at `index`, or nullptr.
    Queue* GetQueue(int index) const;

    void Awake() override;
    void OnDestroy() override;

protected:
    void SetVisitorCount(int visitorCount) override;

private:
    // The row a new visitor goes to, or nullptr when the choice fails.
    Queue* ChooseQueue() const;
    // Moves the rotating cursor on by one row and gives that row.
    Queue& NextQueue();
    void QueueOnReached(Visitor& visitor);
    void QueueOnVisitorLeft(Visitor& visitor);

    std::vector<Engine::WeakRef<Queue>> _queues;
    Engine::Event<Visitor&> _reached;
    Delegates::VisitorLeft _visitorLeft;
    Engine::Event<int> _visitorCountValueChanged;
    int _visitorCount = 0;
    int _freeIndex = 0;
};

} // namespace Game::Interactable::Queueable
