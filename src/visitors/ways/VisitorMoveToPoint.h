#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/ways/ICompletable.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

class VisitorMoveToPointGroup;

// One leg of a visitor on a way: who walks, to which point of the way, the event raised on
// arrival and the one raised when the walk ends short of it (the visitor stopped silently,
// despawned or sent elsewhere). The objects are pooled (VisitorMoveToPointPool) and reused leg after leg.
//
// Clearing an object makes the arrival callbacks handed out for its earlier legs harmless: a
// movement that still holds one (its way was destroyed under it) calls back into nothing.
class VisitorMoveToPoint final : public ICompletable<VisitorMoveToPoint> {
public:
    VisitorMoveToPoint() = default;
    VisitorMoveToPoint(const VisitorMoveToPoint&) = delete;
    VisitorMoveToPoint& operator=(const VisitorMoveToPoint&) = delete;

    Visitors::Common::Visitor* GetVisitor() const { return _visitor; }
    // The index of the point the visitor walks to.
    int Index() const { return _index; }
    // The group the leg belongs to while it is in use.
    const VisitorMoveToPointGroup* Owner() const { return _owner; }

    Engine::EventSource<VisitorMoveToPoint&>& Completed() override { return _completed; }
    Engine::EventSource<VisitorMoveToPoint&>& Abandoned() { return _abandoned; }

    void Set(Visitors::Common::Visitor& visitor, int index, const VisitorMoveToPointGroup& owner);
    // No visitor, index 0, no group; the callbacks of earlier legs no longer reach it.
    void Clear();

    // What the visitor's movement runs on arrival: raises Completed for this leg. It holds a
    // pointer and a number, so a std::function keeps it without allocating.
    Visitors::Common::OwnedCallback::Function ArrivalCallback();
    // What it runs when the walk ends without arriving: raises Abandoned for this leg.
    Visitors::Common::OwnedCallback::Function AbandonedCallback();
    void Complete();
    void Abandon();

private:
    friend class VisitorMoveToPointPool;

    Visitors::Common::Visitor* _visitor = nullptr;
    int _index = 0;
    const VisitorMoveToPointGroup* _owner = nullptr;
    // Counts the uses of this object.
    std::uint32_t _leg = 0;
    // Waiting in the pool.
    bool _idle = false;
    Engine::Event<VisitorMoveToPoint&> _completed;
    Engine::Event<VisitorMoveToPoint&> _abandoned;
};

} // namespace Game::Ways
