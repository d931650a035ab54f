#pragma once

#include "common/values/IValue.h"
#include "common/values/groups/IntValueGroup.h"
#include "engine/core/Event.h"

namespace Game::Core {

// The store's prestige: the sum of its members (every product's prestige, 0 for a product at
// level 0). Every recomputation of the sum sets Value and raises ValueChanged.
//
// Members must outlive it, or be let go first with Destroy().
class PrestigeState : public Zelt::Common::Values::IValue<int> {
public:
    PrestigeState();
    ~PrestigeState() override;
    PrestigeState(const PrestigeState&) = delete;
    PrestigeState& operator=(const PrestigeState&) = delete;

    Engine::EventSource<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }

    void Add(Zelt::Common::Values::IValue<int>& value, bool isRecalculate);
    void Recalculate();
    // Lets go of every member; the value stays as it was.
    void Destroy();

private:
    void CollectionOnValueChanged(int value);

    int _value = 0;
    Zelt::Common::Values::Groups::IntValueGroup _collection;
    Engine::Event<int> _valueChanged;
};

} // namespace Game::Core
