#pragma once

#include "common/boosters/common/Booster.h"
#include "common/increments/IIncrement.h"

namespace Zelt::Boosters::Common {

// A booster whose value follows an increment, so that it grows with a level. The increment must
// outlive the booster.
class IncrementalBooster : public Booster {
public:
    IncrementalBooster(Zelt::Common::Increments::IIncrement<double>& increment, bool isActive);
    ~IncrementalBooster() override;

    Zelt::Common::Increments::IIncrement<double>& Increment() const { return *_increment; }

private:
    void IncrementOnValueChanged(double value);

    Zelt::Common::Increments::IIncrement<double>* _increment;
};

} // namespace Zelt::Boosters::Common
