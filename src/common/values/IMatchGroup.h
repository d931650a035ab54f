#pragma once

#include <span>

#include "common/values/IValue.h"

namespace Zelt::Common::Values {

// The rule a value group applies to its members (sum, product, average...).
template <typename T>
class IMatchGroup {
public:
    virtual ~IMatchGroup() = default;
    // Combines the members in list order. Must not keep the span.
    virtual T Recalculate(std::span<IValue<T>* const> values) = 0;
};

} // namespace Zelt::Common::Values
