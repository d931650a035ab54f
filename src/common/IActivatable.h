#pragma once

#include "engine/core/Event.h"

namespace Zelt::Common {

// Something that can be switched on and off.
class IActivatable {
public:
    virtual ~IActivatable() = default;
    virtual Engine::EventSource<bool>& ActiveChanged() = 0;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool isActive) = 0;
};

} // namespace Zelt::Common
