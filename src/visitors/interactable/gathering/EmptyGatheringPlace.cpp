/*
 * Hands an added visitor on within the same call and stores nobody, so there is nothing to give
 * back later.
 */
#include "visitors/interactable/gathering/EmptyGatheringPlace.h"

namespace Game::Interactable::Gathering {

bool EmptyGatheringPlace::TryAddVisitor(Visitor& visitor) {
    _visitorLeft.Raise(visitor);
    return true;
}

bool EmptyGatheringPlace::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    return false;
}

} // namespace Game::Interactable::Gathering
