#pragma once

#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Gathering::Common {

// One visitor walking to a gathering place. Completed is raised when it gets there, or when
// it is freed on the way. Appointments are pooled (see VisitorAppointmentGroup).
class VisitorAppointment {
public:
    VisitorAppointment() = default;
    VisitorAppointment(const VisitorAppointment&) = delete;
    VisitorAppointment& operator=(const VisitorAppointment&) = delete;

    // The visitor held, or nullptr (none, or one destroyed meanwhile).
    Visitors::Common::Visitor* GetVisitor() const { return _visitor.Get(); }
    Engine::EventSource<VisitorAppointment&>& Completed() { return _completed; }

    // Holds the visitor and walks it to the target's position; its arrival completes this
    // unless `owner` (the place the appointment serves) has been destroyed by then.
    void Set(Visitors::Common::Visitor& visitor, const Engine::Node& targetPoint, const Engine::Object& owner);
    // Stops the visitor where it stands, without its arrival, and completes this.
    void ToFree();
    // Forgets the visitor.
    void Clear() { _visitor.Reset(); }

private:
    void MovementOnStopped() { _completed.Raise(*this); }

    Engine::WeakRef<Visitors::Common::Visitor> _visitor;
    Engine::Event<VisitorAppointment&> _completed;
};

} // namespace Game::Interactable::Gathering::Common
