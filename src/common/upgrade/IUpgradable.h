#pragma once

#include "common/values/ISettable.h"
#include "common/values/IntValue.h"

namespace Zelt::Common::Upgrade {

// A level that can be raised up to a maximum and lowered down to 0.
class IUpgradable : public virtual Values::ISettable<int>, public virtual Values::IValue<int> {
public:
    // The highest level. The reference stays the same; its value may change.
    virtual Values::IntValue& MaxValue() = 0;
    virtual void Upgrade(int value) = 0;
    virtual void Worsen(int value) = 0;
    virtual bool IsMax() const = 0;
};

} // namespace Zelt::Common::Upgrade
