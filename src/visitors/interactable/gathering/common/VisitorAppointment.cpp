/*
 * Ties one visitor's walk to one completion event, raised by the movement's stop callback or
 * directly by ToFree.
 */
#include "visitors/interactable/gathering/common/VisitorAppointment.h"

#include "engine/scene/Node.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"

namespace Game::Interactable::Gathering::Common {

void VisitorAppointment::Set(Visitors::Common::Visitor& visitor, const Engine::Node& targetPoint,
                             const Engine::Object& owner) {
    _visitor = &visitor;
    // Without a movement no walk starts, and only ToFree can complete this.
    if (Visitors::Common::VisitorMovement* movement = visitor.Movement()) {
        movement->Move(targetPoint.Position(), {owner, [this] { MovementOnStopped(); }});
    }
}

void VisitorAppointment::ToFree() {
    if (Visitors::Common::Visitor* visitor = _visitor.Get()) {
        if (Visitors::Common::VisitorMovement* movement = visitor->Movement()) {
            // Stopped silently, so that Completed is raised by the line below and not by the stop
            // callback too.
            movement->SilentStop();
        }
    }
    _completed.Raise(*this);
}

} // namespace Game::Interactable::Gathering::Common
