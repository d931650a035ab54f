#pragma once

#include <vector>

#include "engine/serialization/Forward.h"
#include "visitors/interactable/common/InteractionPlace.h"

namespace Game::Interactable::Inspection {

using Visitors::Common::Visitor;

class InspectionPoint;

// The spots in front of one piece of goods. A visitor goes to the first free spot in the
// designer's order; the place is busy while no spot is free, and hands on the visitors its
// spots let go. (Arrivals at the spots are not re-raised: the holder only needs the leaving.)
class InspectionPlace : public Common::InteractionPlace {
public:
    // Designer-set fields: _placeCount, _interactionPoints.
    static void Describe(Engine::Fields<InspectionPlace>& f);

    const std::vector<InspectionPoint*>& Points() const { return _interactionPoints; }

    // Initialises every point, listens to them and computes busy.
    void Init() override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    // The first point, in order, that gives up a visitor.
    bool TryGetVisitor(Visitor*& visitor) override;
    // Stops listening and lets every point's visitor go, raising nothing.
    void Destroy() override;

    // Open and not busy.
    bool IsAvailablePlace() const { return IsOpen() && !IsBusy(); }

private:
    void PointOnBusyChanged(bool isBusy);
    void PointOnVisitorLeft(Visitor& visitor);
    void UpdateBusy();

    std::vector<InspectionPoint*> _interactionPoints;
    bool _isSubscribed = false;
};

} // namespace Game::Interactable::Inspection
