#pragma once

#include "common/IBusy.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"
#include "visitors/delegates/VisitorEvents.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Queueable {

using Visitors::Common::Visitor;

// One place in a queue, holding at most one visitor. The node gives the standing position and
// the direction the visitor faces there. A visitor given to the point walks to it, turns to
// face that direction, and then the point raises Reached (at once on arrival when it already
// faces that way).
class QueuePoint : public Engine::Component, public virtual Zelt::Common::IBusy {
public:
    QueuePoint() = default;
    QueuePoint(const QueuePoint&) = delete;
    QueuePoint& operator=(const QueuePoint&) = delete;

    // No designer-set fields: the node's transform is all a point needs.
    static void Describe(Engine::Fields<QueuePoint>& f);

    Engine::EventSource<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    // Takes the visitor and walks it here; false when the point is busy (or the visitor
    // cannot walk).
    virtual bool TryAddVisitor(Visitor& visitor);
    // Puts the visitor on the point at once, then as TryAddVisitor: the arrival is noticed at
    // the next arrival check and the turn takes no time.
    virtual bool TryLoadVisitor(Visitor& visitor);
    // Lets the held visitor go (stopped silently, wherever it is) and returns it; nullptr when
    // the point held none.
    virtual Visitor* ToFree();

    // The held visitor has arrived and turned.
    Delegates::VisitorEventSource& Reached() { return _reached; }
    // The visitor held, or nullptr. (Named Get...: a member called Visitor would hide the type.)
    Visitor* GetVisitor() const { return _visitor; }

private:
    void SetIsBusy(bool isBusy);
    void MovementOnStopped(Visitor& visitor);
    void RotationOnCompleted(Visitor& visitor);

    Engine::Event<bool> _busyChanged;
    Engine::Event<Visitor&> _reached;
    bool _isBusy = false;
    Visitor* _visitor = nullptr;
};

} // namespace Game::Interactable::Queueable
