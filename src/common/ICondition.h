#pragma once

#include "engine/core/Event.h"

namespace Zelt::Common {

// A yes/no gate, for example whether a button may be used. CorrectChanged fires only when the
// flag really changes.
class ICondition {
public:
    virtual ~ICondition() = default;
    virtual Engine::EventSource<bool>& CorrectChanged() = 0;
    virtual bool IsCorrect() const = 0;
    virtual void SetActive(bool isActive) = 0;
};

} // namespace Zelt::Common
