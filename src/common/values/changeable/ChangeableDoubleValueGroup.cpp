/*
 * Keeps a sum up to date by applying differences. Add and Remove change the sum by the member's
 * current value, and between them each Changed event of a member moves it by current minus last.
 */
#include "common/values/changeable/ChangeableDoubleValueGroup.h"

#include <algorithm>

namespace Zelt::Common::Values::Changeable {

ChangeableDoubleValueGroup::~ChangeableDoubleValueGroup() {
    for (Member* value : _values) {
        value->Changed().Remove<&ChangeableDoubleValueGroup::ValueOnChanged>(this);
    }
}

ChangeableDoubleValueGroup& ChangeableDoubleValueGroup::Add(Member& value) {
    _values.push_back(&value);
    value.Changed().Add<&ChangeableDoubleValueGroup::ValueOnChanged>(this);
    _value += value.Value();
    _valueChanged.Raise(_value);
    return *this;
}

ChangeableDoubleValueGroup& ChangeableDoubleValueGroup::Remove(Member& value) {
    // Erases one entry only; a member added twice is still listed once afterwards.
    const auto found = std::find(_values.begin(), _values.end(), &value);
    if (found != _values.end()) {
        _values.erase(found);
    }
    value.Changed().Remove<&ChangeableDoubleValueGroup::ValueOnChanged>(this);
    _value -= value.Value();
    _valueChanged.Raise(_value);
    return *this;
}

void ChangeableDoubleValueGroup::ValueOnChanged(double last, double current) {
    // With a sum of 10, a member going from 3 to 5 gives 10 + (5 - 3) = 12; the other members are
    // not read.
    _value += current - last;
    _valueChanged.Raise(_value);
}

} // namespace Zelt::Common::Values::Changeable
