#pragma once

#include "common/boosters/common/Booster.h"
#include "common/values/IValue.h"

namespace Zelt::Boosters::Common {

// A booster whose value mirrors another value. The base value must outlive the booster.
class BoosterValue : public Booster {
public:
    BoosterValue(Zelt::Common::Values::IValue<double>& baseValue, bool isActive);
    ~BoosterValue() override;

    Zelt::Common::Values::IValue<double>& BaseValue() const { return *_baseValue; }

private:
    void BaseValueOnValueChanged(double value);

    Zelt::Common::Values::IValue<double>* _baseValue;
};

} // namespace Zelt::Boosters::Common
