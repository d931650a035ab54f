#pragma once

#include <vector>

#include "common/values/IValue.h"
#include "common/values/changeable/ChangeableDoubleValue.h"

namespace Zelt::Common::Values::Changeable {

// A running sum of changeable members: it moves by each member's reported change and is never
// recomputed from scratch. Members must outlive the group.
class ChangeableDoubleValueGroup : public IValue<double> {
public:
    using Member = ChangeableDoubleValue<IValue<double>>;

    ChangeableDoubleValueGroup() = default;
    ~ChangeableDoubleValueGroup() override;
    ChangeableDoubleValueGroup(const ChangeableDoubleValueGroup&) = delete;
    ChangeableDoubleValueGroup& operator=(const ChangeableDoubleValueGroup&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    // Appends the member and adds its current value to the sum.
    ChangeableDoubleValueGroup& Add(Member& value);
    // Takes out the first occurrence and subtracts the member's current value; the subtraction
    // is made even for a member that was not in the group.
    ChangeableDoubleValueGroup& Remove(Member& value);

private:
    void ValueOnChanged(double last, double current);

    std::vector<Member*> _values;
    double _value = 0.0;
    Engine::Event<double> _valueChanged;
};

} // namespace Zelt::Common::Values::Changeable
