/*
 * Copies the increment's value into the booster, once at construction and again whenever the
 * increment reports a change. The 1 and false given to Booster are placeholders that the
 * constructor body replaces.
 */
#include "common/boosters/common/IncrementalBooster.h"

namespace Zelt::Boosters::Common {

IncrementalBooster::IncrementalBooster(Zelt::Common::Increments::IIncrement<double>& increment, bool isActive)
    : Booster(1, false), _increment(&increment) {
    _increment->ValueChanged().Add<&IncrementalBooster::IncrementOnValueChanged>(this);
    SetActive(isActive);
    SetValue(_increment->Value());
}

IncrementalBooster::~IncrementalBooster() {
    _increment->ValueChanged().Remove<&IncrementalBooster::IncrementOnValueChanged>(this);
}

void IncrementalBooster::IncrementOnValueChanged(double value) { SetValue(value); }

} // namespace Zelt::Boosters::Common
