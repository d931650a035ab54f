#pragma once

#include "common/values/IValue.h"

namespace Zelt::Common::Increments {

// A value that follows a curve over a level, and answers what levels on that curve cost.
template <typename T>
class IIncrement : public virtual Values::IValue<T> {
public:
    // The level the value currently stands for.
    virtual int Level() const = 0;
    // The value the curve has at the given level count (0 for a count of 0).
    virtual T GetValueForCount(int count) const = 0;
    // What the next count levels cost together; GetSumValueForNextCount(1) is the next level's price.
    virtual T GetSumValueForNextCount(int count) const = 0;
    virtual T GetDifferentValueForNextCount(int count) const = 0;
    // How many levels a budget buys, limited by the levels left (and at least 1 while any are left).
    virtual int GetCountIterationForValue(double value) const = 0;
};

} // namespace Zelt::Common::Increments
