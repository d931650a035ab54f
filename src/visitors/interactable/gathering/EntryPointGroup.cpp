/*
 * Spreads visitors over several member places and presents them as one. Init subscribes to the
 * members, after which their departures are passed straight through and their count changes
 * trigger a new sum. Adding picks a member by distance, while taking and listing go through the
 * members in list order. Members are held weakly, so each use checks that the member is still
 * there.
 */
#include "visitors/interactable/gathering/EntryPointGroup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/Visitor.h"

namespace Game::Interactable::Gathering {

void EntryPointGroup::Describe(Engine::Fields<EntryPointGroup>& f) { f.Field("_places", &EntryPointGroup::_places); }

void EntryPointGroup::Init() {
    // A second Init would subscribe again and hand each departing visitor on twice.
    if (_isListening) {
        return;
    }
    _isListening = true;
    for (std::size_t i = 0; i < _places.size(); ++i) {
        Common::GatheringPlace* place = _places[i].Get();
        if (place == nullptr) {
            Engine::Log::Error("The entry point group '" + GetNode().Name() + "' has no place at _places[" +
                               std::to_string(i) + "].");
            continue;
        }
        place->VisitorLeft().Add<&EntryPointGroup::PlaceOnVisitorLeft>(this);
        place->VisitorCountValueChanged().Add<&EntryPointGroup::PlaceOnVisitorCountValueChanged>(this);
    }
    // Members may already hold visitors before the group listens, so the sum is taken once here
    // instead of waiting for the first change.
    PlaceOnVisitorCountValueChanged();
}

void EntryPointGroup::Destroy() {
    if (!_isListening) {
        return;
    }
    // Clearing the flag lets a later Init subscribe afresh.
    _isListening = false;
    for (const Engine::WeakRef<Common::GatheringPlace>& member : _places) {
        if (Common::GatheringPlace* place = member.Get()) {
            place->VisitorLeft().Remove<&EntryPointGroup::PlaceOnVisitorLeft>(this);
            place->VisitorCountValueChanged().Remove<&EntryPointGroup::PlaceOnVisitorCountValueChanged>(this);
        }
    }
}

bool EntryPointGroup::TryAddVisitor(Visitor& visitor) {
    const Engine::Vector3 position = visitor.GetNode().Position();
    Common::GatheringPlace* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const Engine::WeakRef<Common::GatheringPlace>& member : _places) {
        Common::GatheringPlace* place = member.Get();
        if (place == nullptr) {
            continue;
        }
        // The distance is measured to the member's own node, not to the point its visitors walk
        // to. With members 4, 2 and 2 away, the second wins, because an equal distance does not
        // replace it.
        const float distance = Engine::Vector3::Distance(place->GetNode().Position(), position);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = place;
            nearestDistance = distance;
        }
    }
    // If the nearest member refuses, the visitor is refused; the next nearest is not tried.
    return nearest != nullptr && nearest->TryAddVisitor(visitor);
}

bool EntryPointGroup::TryGetVisitor(Visitor*& visitor) {
    for (const Engine::WeakRef<Common::GatheringPlace>& member : _places) {
        if (Common::GatheringPlace* place = member.Get(); place != nullptr && place->TryGetVisitor(visitor)) {
            return true;
        }
    }
    // Reached when no member gave a visitor up; the output is cleared whatever the members left in
    // it.
    visitor = nullptr;
    return false;
}

Common::VisitorSequence EntryPointGroup::GetVisitors() {
    for (const Engine::WeakRef<Common::GatheringPlace>& member : _places) {
        if (Common::GatheringPlace* place = member.Get()) {
            // The body runs as the caller iterates, so a member's own sequence is requested only
            // once those before it are used up.
            for (Visitor& visitor : place->GetVisitors()) {
                co_yield visitor;
            }
        }
    }
}

void EntryPointGroup::PlaceOnVisitorCountValueChanged() {
    int count = 0;
    for (const Engine::WeakRef<Common::GatheringPlace>& member : _places) {
        if (const Common::GatheringPlace* place = member.Get()) {
            count += place->VisitorCount();
        }
    }
    SetVisitorCount(count);
}

} // namespace Game::Interactable::Gathering
