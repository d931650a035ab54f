#pragma once

#include "common/values/IValue.h"

namespace Zelt::Common::Capacity {

// A current amount with a maximum. Value and ValueChanged are the current amount.
template <typename T>
class ICapacity : public virtual Values::IValue<T> {
public:
    virtual Engine::EventSource<T>& MaxValueChanged() = 0;
    virtual T MaxValue() const = 0;
};

} // namespace Zelt::Common::Capacity
