/*
 * Adds writing to IValue, inherited virtually so that IUpgradable, which names both interfaces,
 * has one IValue base.
 */
#pragma once

#include "common/values/IValue.h"

namespace Zelt::Common::Values {

template <typename T>
class ISettable : public virtual IValue<T> {
public:
    virtual void Set(T value) = 0;
};

} // namespace Zelt::Common::Values
