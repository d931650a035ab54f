#pragma once

#include <memory>
#include <vector>

#include "common/values/IMatchGroup.h"
#include "common/values/IntValue.h"

namespace Zelt::Common::Values::Groups {

// An IntValue combined from its members by a rule; every member event recomputes the group and
// raises ValueChanged. Members must outlive the group, or be let go first through Destroy().
class IntValueGroup : public IntValue {
public:
    explicit IntValueGroup(std::unique_ptr<IMatchGroup<int>> matchGroup);
    ~IntValueGroup() override;

    // IntValue::Add(int) stays available beside the member overload.
    using IntValue::Add;
    // Appends the member (a member added twice counts twice) and recomputes if asked.
    IntValueGroup& Add(IValue<int>& value, bool isRecalculate);
    void Recalculate();
    // Unsubscribes from every member and empties the list; the value stays as it was.
    void Destroy();

private:
    void ValueOnValueChanged(int value);

    std::vector<IValue<int>*> _values;
    std::unique_ptr<IMatchGroup<int>> _matchGroup;
};

} // namespace Zelt::Common::Values::Groups
