/*
 * Puts a turn between the visitor's arrival and the stay: StartInspecting is handed over as the
 * callback of the rotation and is not called directly, so the inspection begins only when that
 * callback runs.
 */
#include "visitors/interactable/inspection/RotateInspectionPoint.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"

namespace Game::Interactable::Inspection {

void RotateInspectionPoint::Describe(Engine::Fields<RotateInspectionPoint>& f) { f.Include<InspectionPoint>(); }

void RotateInspectionPoint::OnVisitorMovementStopped() {
    Visitor* visitor = GetVisitor();
    // With no visitor held there is nobody to turn, and no inspection is started.
    if (visitor == nullptr) {
        return;
    }
    visitor->Movement()->Rotate(GetNode().Rotation(), {*this, [this] { StartInspecting(); }});
}

void RotateInspectionPoint::StopVisitor(Visitor& visitor) { visitor.Movement()->SilentStop(); }

} // namespace Game::Interactable::Inspection
