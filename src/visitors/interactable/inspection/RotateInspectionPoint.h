#pragma once

#include "engine/serialization/Forward.h"
#include "visitors/interactable/inspection/InspectionPoint.h"

namespace Game::Interactable::Inspection {

// An inspection point that turns the visitor to face the goods (the point's rotation) before
// its stay begins: VisitorTakenAway and the timer wait for the end of the turn.
class RotateInspectionPoint : public InspectionPoint {
public:
    static void Describe(Engine::Fields<RotateInspectionPoint>& f);

protected:
    void OnVisitorMovementStopped() override;
    // Always a silent stop: the visitor may be turning, which IsMoving does not tell.
    void StopVisitor(Visitor& visitor) override;
};

} // namespace Game::Interactable::Inspection
