/*
 * Refuses every visitor and reports itself busy once Init has run, so it never holds anyone.
 */
#include "visitors/interactable/common/EmptyInteractionPlace.h"

#include "engine/serialization/Fields.h"

namespace Game::Interactable::Common {

void EmptyInteractionPlace::Describe(Engine::Fields<EmptyInteractionPlace>& f) { f.Include<InteractionPlace>(); }

void EmptyInteractionPlace::Init() { SetIsBusy(true); }

bool EmptyInteractionPlace::TryAddVisitor(Visitor& /*visitor*/) { return false; }

bool EmptyInteractionPlace::TryLoadVisitor(Visitor& /*visitor*/) { return false; }

bool EmptyInteractionPlace::TryGetVisitor(Visitor*& visitor) {
    // Cleared so that a caller's old pointer is not mistaken for a visitor given up here.
    visitor = nullptr;
    return false;
}

} // namespace Game::Interactable::Common
