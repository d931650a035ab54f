#pragma once

#include "engine/core/Event.h"

namespace Zelt::Common {

template <typename T>
class IAdditive {
public:
    virtual ~IAdditive() = default;
    // Raised after an addition, with the amount added.
    virtual Engine::EventSource<T>& Added() = 0;
    virtual void Add(T value) = 0;
};

} // namespace Zelt::Common
