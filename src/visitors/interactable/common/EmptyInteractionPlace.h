#pragma once

#include "engine/serialization/Forward.h"
#include "visitors/interactable/common/InteractionPlace.h"

namespace Game::Interactable::Common {

// Stands where a place is expected but none is built yet: open, busy from its Init on, and it
// takes nobody, so holders simply pass it by.
class EmptyInteractionPlace : public InteractionPlace {
public:
    // Designer-set fields: those of InteractionPlace.
    static void Describe(Engine::Fields<EmptyInteractionPlace>& f);

    void Init() override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;
    void Destroy() override {}
};

} // namespace Game::Interactable::Common
