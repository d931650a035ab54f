#pragma once

#include <memory>

#include "common/boosters/IBooster.h"
#include "common/boosters/groups/FoldingBoosterGroup.h"
#include "common/boosters/groups/MultiplyBoosterGroup.h"

namespace Zelt::Boosters::Groups {

// The added shares of a folding group times the factors of a multiply group. Always active.
class MixedBoosterGroup : public IBooster {
public:
    // Over groups of its own: a folding group with its base booster of 1 and an empty multiply group.
    MixedBoosterGroup();
    // Over the given groups, which must outlive it.
    MixedBoosterGroup(Groups::FoldingBoosterGroup& foldingBoosterGroup,
                      Groups::MultiplyBoosterGroup& multiplyBoosterGroup);
    ~MixedBoosterGroup() override;
    MixedBoosterGroup(const MixedBoosterGroup&) = delete;
    MixedBoosterGroup& operator=(const MixedBoosterGroup&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    // Never raised.
    Engine::EventSource<bool>& ActiveChanged() override { return _activeChanged; }
    double Value() const override { return _value; }
    bool IsActive() const override { return true; }
    // Does nothing: the value comes from the two groups alone.
    void SetValue(double) {}
    // Does nothing: the mixed group is always active.
    void SetActive(bool) override {}

    Groups::FoldingBoosterGroup& FoldingBoosterGroup() const { return *_foldingBoosterGroup; }
    Groups::MultiplyBoosterGroup& MultiplyBoosterGroup() const { return *_multiplyBoosterGroup; }

private:
    void Subscribe();
    void FoldingBoosterGroupOnValueChanged(double);
    void MultiplyBoosterGroupOnValueChanged(double);
    void Recalculate();

    std::unique_ptr<Groups::FoldingBoosterGroup> _ownFoldingBoosterGroup;
    std::unique_ptr<Groups::MultiplyBoosterGroup> _ownMultiplyBoosterGroup;
    Groups::FoldingBoosterGroup* _foldingBoosterGroup;
    Groups::MultiplyBoosterGroup* _multiplyBoosterGroup;
    double _value = 1;
    Engine::Event<double> _valueChanged;
    Engine::Event<bool> _activeChanged;
};

} // namespace Zelt::Boosters::Groups
