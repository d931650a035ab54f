#pragma once

#include <vector>

#include "common/ICondition.h"

namespace Zelt::Common::Conditions {

// Holds when none of its members is incorrect. It starts not correct and is first evaluated by
// Check() or a member's CorrectChanged. Members must outlive the group.
class GroupConditions : public ICondition {
public:
    GroupConditions() = default;
    ~GroupConditions() override;
    GroupConditions(const GroupConditions&) = delete;
    GroupConditions& operator=(const GroupConditions&) = delete;

    Engine::EventSource<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    // Does nothing.
    void SetActive(bool isActive) override;

    // Subscribes and appends, without re-evaluating.
    GroupConditions& Add(ICondition& condition);
    GroupConditions& Check();

private:
    void Evaluate();
    void ConditionOnCorrectChanged(bool isCorrect);

    std::vector<ICondition*> _conditions;
    bool _isCorrect = false;
    Engine::Event<bool> _correctChanged;
};

} // namespace Zelt::Common::Conditions
