#pragma once

#include "visitors/interactable/gathering/common/GatheringPlace.h"

namespace Game::Interactable::Gathering {

using Common::Visitor;

// A gathering place with no area to walk to: a visitor added is handed on at once.
class EmptyGatheringPlace : public Common::GatheringPlace {
public:
    int VisitorCount() const override { return _visitorCount; }
    // Raises VisitorLeft at once; always true.
    bool TryAddVisitor(Visitor& visitor) override;
    // Nobody is ever on the way here: false and nullptr.
    bool TryGetVisitor(Visitor*& visitor) override;
    Common::VisitorSequence GetVisitors() override { return {}; }

protected:
    void SetVisitorCount(int count) override { _visitorCount = count; }

private:
    int _visitorCount = 0;
};

} // namespace Game::Interactable::Gathering
