/*
 * Spreads visitors over a set of seats and keeps the place's count and busy flag in step with
 * them. Both ways in share TryOffer, which shuffles the seats and stops at the first that accepts.
 * A visitor leaves either through a seat's VisitorLeft event or by being taken with TryGetVisitor,
 * and each way lowers the count once. Empty entries stay in the list, so every loop has to skip
 * them.
 */
#include "visitors/interactable/rest/RestPlace.h"

#include <span>

#include "common/extensions/ListExtension.h"
#include "engine/serialization/Fields.h"
#include "visitors/interactable/rest/RestPoint.h"

namespace Game::Interactable::Rest {

void RestPlace::Describe(Engine::Fields<RestPlace>& f) {
    f.Include<Common::InteractionPlace>();
    f.Field("_interactionPoints", &RestPlace::_interactionPoints);
}

void RestPlace::Init() {
    for (RestPoint* point : _interactionPoints) {
        if (point == nullptr) {
            continue;
        }
        point->Init();
        // Init may run again without a Destroy between: the seats are initialised anew, but a
        // second subscription would lower the count twice for each departure.
        if (!_isSubscribed) {
            point->VisitorLeft().Add<&RestPlace::PointOnVisitorLeft>(this);
        }
    }
    _isSubscribed = true;
    // Computed after the loop, because initialising a seat opens it and so affects whether any is
    // free.
    UpdateBusy();
}

template <typename Offer>
bool RestPlace::TryOffer(Offer offer) {
    if (!IsOpen() || IsBusy()) {
        return false;
    }
    // The array shuffle: every order equally likely, the current one included.
    Zelt::Common::Extensions::Shuffle(std::span<RestPoint*>(_interactionPoints));
    for (RestPoint* point : _interactionPoints) {
        if (point != nullptr && offer(*point)) {
            ++_visitorCount;
            UpdateBusy();
            return true;
        }
    }
    return false;
}

bool RestPlace::TryAddVisitor(Visitor& visitor) {
    return TryOffer([&visitor](RestPoint& point) { return point.TryAddVisitor(visitor); });
}

bool RestPlace::TryLoadVisitor(Visitor& visitor) {
    return TryOffer([&visitor](RestPoint& point) { return point.TryLoadVisitor(visitor); });
}

bool RestPlace::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    for (RestPoint* point : _interactionPoints) {
        if (point == nullptr || !point->IsOpen() || !point->IsBusy()) {
            continue;
        }
        // A refusal by this seat ends the search; later busy seats are not asked.
        if (!point->TryGetVisitor(visitor)) {
            return false;
        }
        --_visitorCount;
        UpdateBusy();
        return true;
    }
    return false;
}

void RestPlace::Destroy() {
    for (RestPoint* point : _interactionPoints) {
        if (point == nullptr) {
            continue;
        }
        // Unsubscribing before the seat is destroyed keeps a departure during the teardown from
        // changing the count, which is reset as a whole below.
        if (_isSubscribed) {
            point->VisitorLeft().Remove<&RestPlace::PointOnVisitorLeft>(this);
        }
        point->Destroy();
    }
    _isSubscribed = false;
    _visitorCount = 0;
}

void RestPlace::PointOnVisitorLeft(Visitor& visitor) {
    // Count and busy flag are updated first, so whatever OnVisitorLeft sets off sees the place as
    // it is after the departure.
    --_visitorCount;
    UpdateBusy();
    OnVisitorLeft(visitor);
}

void RestPlace::UpdateBusy() {
    bool anyFree = false;
    for (const RestPoint* point : _interactionPoints) {
        if (point != nullptr && point->IsOpen() && !point->IsBusy()) {
            anyFree = true;
            break;
        }
    }
    // With a place count of 2 and three seats, two visitors make the place busy although a seat is
    // free; with one visitor it is still busy if no open seat is free.
    SetIsBusy(_visitorCount >= PlaceCount() || !anyFree);
}

} // namespace Game::Interactable::Rest
