#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/values/IMatchGroup.h"
#include "common/values/LongValue.h"

namespace Zelt::Common::Values::Groups {

// A LongValue combined from its members by whatever rule it is given; every member event
// recomputes the group and raises ValueChanged. Members must outlive the group.
class LongValueGroup : public LongValue {
public:
    explicit LongValueGroup(std::unique_ptr<IMatchGroup<std::int64_t>> matchGroup);
    ~LongValueGroup() override;

    // Appends the member (a member added twice counts twice) and recomputes if asked.
    LongValueGroup& Add(IValue<std::int64_t>& value, bool isRecalculate);
    void Recalculate();

private:
    void ValueOnValueChanged(std::int64_t value);

    std::vector<IValue<std::int64_t>*> _values;
    std::unique_ptr<IMatchGroup<std::int64_t>> _matchGroup;
};

} // namespace Zelt::Common::Values::Groups
