/*
 * Combines int members into one value: a member's event leads through ValueOnValueChanged to
 * Recalculate, which lets the rule read the whole list and stores the result with SetValue.
 */
#include "common/values/groups/IntValueGroup.h"

#include <utility>

namespace Zelt::Common::Values::Groups {

IntValueGroup::IntValueGroup(std::unique_ptr<IMatchGroup<int>> matchGroup)
    : IntValue(0), _matchGroup(std::move(matchGroup)) {}

IntValueGroup::~IntValueGroup() { Destroy(); }

IntValueGroup& IntValueGroup::Add(IValue<int>& value, bool isRecalculate) {
    _values.push_back(&value);
    value.ValueChanged().Add<&IntValueGroup::ValueOnValueChanged>(this);
    if (isRecalculate) {
        Recalculate();
    }
    return *this;
}

void IntValueGroup::Recalculate() { SetValue(_matchGroup->Recalculate(_values)); }

void IntValueGroup::Destroy() {
    for (IValue<int>* value : _values) {
        // The list holds a member once per Add, so Remove runs as often as the subscription was
        // made.
        value->ValueChanged().Remove<&IntValueGroup::ValueOnValueChanged>(this);
    }
    _values.clear();
}

void IntValueGroup::ValueOnValueChanged(int) { Recalculate(); }

} // namespace Zelt::Common::Values::Groups
