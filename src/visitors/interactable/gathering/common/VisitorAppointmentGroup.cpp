/*
 * Keeps one appointment per walking visitor and recycles them through the shared pool. An arrival
 * comes back through AppointmentOnCompleted, which pools the appointment and raises VisitorLeft,
 * while TryGetVisitor unsubscribes first and so raises nothing. Whichever way a walk ends, the
 * appointment is unsubscribed and cleared before it is pooled, or its next user would share it
 * with the old handler. The pool takes no lock, so groups must not be used from several threads at
 * once.
 */
#include "visitors/interactable/gathering/common/VisitorAppointmentGroup.h"

#include <cstddef>
#include <utility>

#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/gathering/common/VisitorAppointment.h"

namespace Game::Interactable::Gathering::Common {

namespace {

// Idle appointments, first in first out, in a ring that only grows: a plain queue would free
// and allocate blocks as it cycles.
class AppointmentPool {
public:
    std::unique_ptr<VisitorAppointment> Take() {
        if (_count == 0) {
            return std::make_unique<VisitorAppointment>();
        }
        std::unique_ptr<VisitorAppointment> appointment = std::move(_ring[_head]);
        _head = (_head + 1) % _ring.size();
        --_count;
        return appointment;
    }

    void Put(std::unique_ptr<VisitorAppointment> appointment) {
        // This also holds for the ring that has no slots yet (0 == 0), so the first Put grows it
        // to 16 before the modulo below could divide by zero.
        if (_count == _ring.size()) {
            Grow();
        }
        // The free slot follows from head and count: in a ring of 16 with head 14 and 3 waiting
        // (slots 14, 15 and 0), it is (14 + 3) % 16 = 1.
        _ring[(_head + _count) % _ring.size()] = std::move(appointment);
        ++_count;
    }

    std::size_t Count() const { return _count; }

private:
    void Grow() {
        std::vector<std::unique_ptr<VisitorAppointment>> ring(_ring.empty() ? 16 : _ring.size() * 2);
        // Moving in waiting order unwraps the ring: the oldest lands in slot 0, where the head
        // restarts.
        for (std::size_t i = 0; i < _count; ++i) {
            ring[i] = std::move(_ring[(_head + i) % _ring.size()]);
        }
        _ring = std::move(ring);
        _head = 0;
    }

    std::vector<std::unique_ptr<VisitorAppointment>> _ring;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

AppointmentPool& Pool() {
    static AppointmentPool pool;
    return pool;
}

} // namespace

VisitorAppointmentGroup::~VisitorAppointmentGroup() {
    while (!_visitorAppointments.empty()) {
        std::unique_ptr<VisitorAppointment> appointment = Detach(_visitorAppointments.size() - 1);
        appointment->Completed().Remove<&VisitorAppointmentGroup::AppointmentOnCompleted>(this);
        if (Visitors::Common::Visitor* visitor = appointment->GetVisitor()) {
            if (Visitors::Common::VisitorMovement* movement = visitor->Movement()) {
                movement->SilentStop();
            }
        }
        appointment->Clear();
        Pool().Put(std::move(appointment));
    }
}

void VisitorAppointmentGroup::Add(Visitors::Common::Visitor& visitor, const Engine::Node& point,
                                  const Engine::Object& owner) {
    std::unique_ptr<VisitorAppointment> appointment = Pool().Take();
    appointment->Set(visitor, point, owner);
    appointment->Completed().Add<&VisitorAppointmentGroup::AppointmentOnCompleted>(this);
    _visitorAppointments.push_back(std::move(appointment));
    ++_visitorCount;
}

VisitorAppointment& VisitorAppointmentGroup::GetByIndex(int index) const {
    return *_visitorAppointments[static_cast<std::size_t>(index)];
}

bool VisitorAppointmentGroup::TryGetVisitor(Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    while (!_visitorAppointments.empty()) {
        VisitorAppointment& latest = *_visitorAppointments.back();
        visitor = latest.GetVisitor();
        // Unsubscribed before ToFree, which raises Completed: the handler would otherwise detach
        // and pool this same appointment and announce the visitor as having left.
        latest.Completed().Remove<&VisitorAppointmentGroup::AppointmentOnCompleted>(this);
        latest.ToFree();
        latest.Clear();
        Pool().Put(Detach(_visitorAppointments.size() - 1));
        --_visitorCount;
        // A visitor destroyed on its way cannot be handed out; the next one is taken instead.
        if (visitor != nullptr) {
            return true;
        }
    }
    return false;
}

VisitorSequence VisitorAppointmentGroup::GetVisitors() {
    Visitors::Common::Visitor* visitor = nullptr;
    while (TryGetVisitor(visitor)) {
        // The group is consulted afresh at each step, so a visitor added between two steps is
        // taken next. The coroutine refers to this group, which must outlive the enumeration.
        co_yield *visitor;
    }
}

int VisitorAppointmentGroup::PooledCount() { return static_cast<int>(Pool().Count()); }

void VisitorAppointmentGroup::AppointmentOnCompleted(VisitorAppointment& appointment) {
    std::size_t index = 0;
    while (index < _visitorAppointments.size() && _visitorAppointments[index].get() != &appointment) {
        ++index;
    }
    // An appointment that is no longer in the list has been dealt with already, and its completion
    // is ignored.
    if (index == _visitorAppointments.size()) {
        return;
    }
    std::unique_ptr<VisitorAppointment> completed = Detach(index);
    Visitors::Common::Visitor* visitor = completed->GetVisitor();
    completed->Completed().Remove<&VisitorAppointmentGroup::AppointmentOnCompleted>(this);
    completed->Clear();
    Pool().Put(std::move(completed));
    // List, pool and count are all settled before VisitorLeft is raised, so a listener may read
    // the count or add a visitor.
    --_visitorCount;
    if (visitor != nullptr) {
        _visitorLeft.Raise(*visitor);
    }
}

// Erasing keeps the remaining appointments in the order added, which taking the latest first
// relies on. _visitorCount is left to the caller.
std::unique_ptr<VisitorAppointment> VisitorAppointmentGroup::Detach(std::size_t index) {
    std::unique_ptr<VisitorAppointment> appointment = std::move(_visitorAppointments[index]);
    _visitorAppointments.erase(_visitorAppointments.begin() + static_cast<std::ptrdiff_t>(index));
    return appointment;
}

} // namespace Game::Interactable::Gathering::Common
