#pragma once

#include "visitors/interactable/common/InteractionPoint.h"

namespace Game::Interactable::Wait {

using Visitors::Common::Visitor;

// A spot where one visitor stands, facing the point's rotation, until it is taken. There is
// no timer: the visitor stays until its holder wants it, and it is handed back with
// VisitorLeft then.
class WaitPoint : public Common::InteractionPoint {
public:
    // Open and free.
    void Init() override;
    // The visitor walks to the spot and turns to its rotation.
    bool TryAddVisitor(Visitor& visitor) override;
    // The visitor is put on the spot, then added as above (its turn is short or none).
    bool TryLoadVisitor(Visitor& visitor) override;
    // The visitor is stopped where it is and handed back with VisitorLeft.
    bool TryGetVisitor(Visitor*& visitor) override;
    // The same as TryGetVisitor, without returning the visitor.
    void Destroy() override;

private:
    void OnVisitorMovementStopped();
};

} // namespace Game::Interactable::Wait
