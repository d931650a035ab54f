/*
 * Keeps a 64-bit value in step with its members: Add subscribes to each one, and an event from any
 * of them makes the rule read the list again before SetValue stores the result.
 */
#include "common/values/groups/LongValueGroup.h"

#include <utility>

namespace Zelt::Common::Values::Groups {

LongValueGroup::LongValueGroup(std::unique_ptr<IMatchGroup<std::int64_t>> matchGroup)
    : LongValue(0), _matchGroup(std::move(matchGroup)) {}

LongValueGroup::~LongValueGroup() {
    for (IValue<std::int64_t>* value : _values) {
        value->ValueChanged().Remove<&LongValueGroup::ValueOnValueChanged>(this);
    }
}

LongValueGroup& LongValueGroup::Add(IValue<std::int64_t>& value, bool isRecalculate) {
    _values.push_back(&value);
    value.ValueChanged().Add<&LongValueGroup::ValueOnValueChanged>(this);
    if (isRecalculate) {
        Recalculate();
    }
    return *this;
}

void LongValueGroup::Recalculate() { SetValue(_matchGroup->Recalculate(_values)); }

// The number in the event is ignored, since the rule needs the whole list.
void LongValueGroup::ValueOnValueChanged(std::int64_t) { Recalculate(); }

} // namespace Zelt::Common::Values::Groups
