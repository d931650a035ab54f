#pragma once

#include "engine/core/Event.h"

namespace Zelt::Common {

// Something that fills up: reports whether it is full and raises FullChanged when that changes.
class IFullable {
public:
    virtual ~IFullable() = default;
    virtual Engine::EventSource<bool>& FullChanged() = 0;
    virtual bool IsFull() const = 0;
};

} // namespace Zelt::Common
