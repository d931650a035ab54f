#pragma once

#include "engine/core/Event.h"

namespace Zelt::Common::Values {

// A number (or flag) that others react to: it raises ValueChanged with the new value.
template <typename T>
class IValue {
public:
    virtual ~IValue() = default;
    virtual Engine::EventSource<T>& ValueChanged() = 0;
    virtual T Value() const = 0;
};

} // namespace Zelt::Common::Values
