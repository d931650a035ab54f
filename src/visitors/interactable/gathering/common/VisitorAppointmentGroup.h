#pragma once

#include <memory>
#include <vector>

#include "engine/EngineForward.h"
#include "visitors/delegates/VisitorEvents.h"
#include "visitors/interactable/gathering/common/VisitorAppointment.h"
#include "visitors/interactable/gathering/common/VisitorSequence.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Gathering::Common {

// The visitors walking to one gathering place, in the order they were added. Each walks
// under an appointment taken from one pool shared by every group of the process (first in,
// first out), so once the pool has grown, adding and releasing visitors allocates nothing.
class VisitorAppointmentGroup {
public:
    VisitorAppointmentGroup() = default;
    VisitorAppointmentGroup(const VisitorAppointmentGroup&) = delete;
    VisitorAppointmentGroup& operator=(const VisitorAppointmentGroup&) = delete;
    // Visitors still walking are stopped where they stand and their appointments go back to
    // the pool, so no walk can complete an appointment that serves someone else by then.
    ~VisitorAppointmentGroup();

    // A visitor has arrived (or was freed on the way) and is handed on.
    Delegates::VisitorEventSource& VisitorLeft() { return _visitorLeft; }
    int VisitorCount() const { return _visitorCount; }

    // Walks the visitor to the point's position for `owner`, the place the group belongs to.
    void Add(Visitors::Common::Visitor& visitor, const Engine::Node& point, const Engine::Object& owner);
    // The i-th appointment in the order added. [Limit: 0 <= index < VisitorCount()]
    VisitorAppointment& GetByIndex(int index) const;
    // Takes back the latest visitor added, stopped where it stands; VisitorLeft is not raised.
    // False and nullptr when the group is empty.
    bool TryGetVisitor(Visitors::Common::Visitor*& visitor);
    // Takes back every visitor, latest first, one per step.
    VisitorSequence GetVisitors();

    // Appointments waiting in the shared pool.
    static int PooledCount();

private:
    void AppointmentOnCompleted(VisitorAppointment& appointment);
    std::unique_ptr<VisitorAppointment> Detach(std::size_t index);

    Delegates::VisitorLeft _visitorLeft;
    std::vector<std::unique_ptr<VisitorAppointment>> _visitorAppointments;
    int _visitorCount = 0;
};

} // namespace Game::Interactable::Gathering::Common
