#pragma once

#include <vector>

#include "engine/serialization/Forward.h"
#include "visitors/interactable/common/InteractionPlace.h"

namespace Game::Interactable::Rest {

using Visitors::Common::Visitor;

class RestPoint;

// A group of seats. Each new visitor is offered to the seats in a fresh random order, so that
// the seats fill unevenly; the place counts its visitors and is busy once it holds _placeCount
// of them or no seat is free.
class RestPlace : public Common::InteractionPlace {
public:
    // Designer-set fields: _placeCount, _interactionPoints.
    static void Describe(Engine::Fields<RestPlace>& f);

    // In the order of the last shuffle.
    const std::vector<RestPoint*>& Points() const { return _interactionPoints; }
    int VisitorCount() const { return _visitorCount; }

    // Initialises every seat, listens to them and computes busy.
    void Init() override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    // Asks only the first open, busy seat in the current order.
    bool TryGetVisitor(Visitor*& visitor) override;
    // Stops listening and lets every seat's visitor go, raising nothing.
    void Destroy() override;

private:
    template <typename Offer>
    bool TryOffer(Offer offer);
    void PointOnVisitorLeft(Visitor& visitor);
    void UpdateBusy();

    std::vector<RestPoint*> _interactionPoints;
    int _visitorCount = 0;
    bool _isSubscribed = false;
};

} // namespace Game::Interactable::Rest
