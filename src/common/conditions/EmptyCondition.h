#pragma once

#include "common/ICondition.h"

namespace Zelt::Common::Conditions {

// A condition that always holds, for places that need a condition and have none.
class EmptyCondition : public ICondition {
public:
    EmptyCondition() = default;
    EmptyCondition(const EmptyCondition&) = delete;
    EmptyCondition& operator=(const EmptyCondition&) = delete;

    // Never raised.
    Engine::EventSource<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    void SetActive(bool) override {}

private:
    const bool _isCorrect = true;
    Engine::Event<bool> _correctChanged;
};

} // namespace Zelt::Common::Conditions
