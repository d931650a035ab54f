#pragma once

#include "common/values/IValue.h"

namespace Zelt::Common::Values {

// Combines two values into one (first + second, first * second...).
template <typename T>
class IDualValueOperation {
public:
    virtual ~IDualValueOperation() = default;
    virtual T Recalculate(IValue<T>& first, IValue<T>& second) = 0;
};

} // namespace Zelt::Common::Values
