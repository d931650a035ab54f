/*
 * Combines any number of members into one value through a rule the group owns. Each member's
 * change event leads to Recalculate, which hands the whole list to the rule, stores the result and
 * raises ValueChanged. Int members take part through wrappers that present them as doubles.
 */
#include "common/values/groups/DoubleValueGroup.h"

#include <algorithm>
#include <utility>

namespace Zelt::Common::Values::Groups {

DoubleValueGroup::DoubleValueGroup(std::unique_ptr<IMatchGroup<double>> matchGroup)
    : _matchGroup(std::move(matchGroup)) {}

DoubleValueGroup::~DoubleValueGroup() {
    // The owned wrappers are members too, so they are released only after this.
    for (IValue<double>* value : _values) {
        value->ValueChanged().Remove<&DoubleValueGroup::ValueOnValueChanged>(this);
    }
}

// Passing false for isRecalculate allows several members to be added with one recomputation at the
// end; until then Value() keeps the earlier result.
DoubleValueGroup& DoubleValueGroup::Add(IValue<double>& value, bool isRecalculate) {
    _values.push_back(&value);
    value.ValueChanged().Add<&DoubleValueGroup::ValueOnValueChanged>(this);
    if (isRecalculate) {
        Recalculate();
    }
    return *this;
}

DoubleValueGroup& DoubleValueGroup::Add(IValue<int>& value, bool isRecalculate) {
    // The group owns the wrapper, while _values holds a plain pointer to it. Being allocated on
    // its own, the wrapper keeps its address when _wrappers grows.
    _wrappers.push_back(std::make_unique<Wrappers::IntToDoubleValueWrapper>(value));
    return Add(*_wrappers.back(), isRecalculate);
}

DoubleValueGroup& DoubleValueGroup::Remove(IValue<double>& value, bool isRecalculate) {
    const auto found = std::find(_values.begin(), _values.end(), &value);
    if (found != _values.end()) {
        // Takes out the first entry only, and the order of the rest, which the rule sees, stays as
        // it was.
        _values.erase(found);
    }
    value.ValueChanged().Remove<&DoubleValueGroup::ValueOnValueChanged>(this);
    if (isRecalculate) {
        Recalculate();
    }
    return *this;
}

void DoubleValueGroup::Recalculate() {
    _value = _matchGroup->Recalculate(_values);
    _valueChanged.Raise(_value);
}

void DoubleValueGroup::ValueOnValueChanged(double) { Recalculate(); }

} // namespace Zelt::Common::Values::Groups
