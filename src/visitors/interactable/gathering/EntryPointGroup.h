#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "visitors/interactable/gathering/common/GatheringPlace.h"

namespace Game::Interactable::Gathering {

using Common::Visitor;

// Several entrances acting as one: a visitor goes to the member nearest to it, and whatever
// the members hand on, the group hands on. Its count is the sum of the members' counts; it
// raises no count event of its own.
class EntryPointGroup : public Common::GatheringPlace {
public:
    // Designer-set fields: _places.
    static void Describe(Engine::Fields<EntryPointGroup>& f);

    int VisitorCount() const override { return _visitorCount; }
    // Listens to the members' VisitorLeft (handed on as the group's) and count changes.
    void Init() override;
    void Destroy() override;
    // The member whose node is nearest to the visitor (the first of equally near ones) takes
    // it and gives the answer; false when the group has no members.
    bool TryAddVisitor(Visitor& visitor) override;
    // From the first member, in order, that gives one up.
    bool TryGetVisitor(Visitor*& visitor) override;
    // The members' sequences one after the other.
    Common::VisitorSequence GetVisitors() override;

    void OnDestroy() override { Destroy(); }

protected:
    void SetVisitorCount(int count) override { _visitorCount = count; }

private:
    void PlaceOnVisitorLeft(Visitor& visitor) { _visitorLeft.Raise(visitor); }
    void PlaceOnVisitorCountValueChanged();

    std::vector<Engine::WeakRef<Common::GatheringPlace>> _places;
    int _visitorCount = 0;
    bool _isListening = false;
};

} // namespace Game::Interactable::Gathering
