#pragma once

#include <memory>
#include <vector>

#include "common/values/IMatchGroup.h"
#include "common/values/IValue.h"
#include "common/values/wrappers/IntToDoubleValueWrapper.h"

namespace Zelt::Common::Values::Groups {

// A double combined from its members by a rule. Every member event recomputes the whole group
// and raises ValueChanged, even when the result is unchanged. Members must outlive the group.
class DoubleValueGroup : public IValue<double> {
public:
    explicit DoubleValueGroup(std::unique_ptr<IMatchGroup<double>> matchGroup);
    ~DoubleValueGroup() override;
    DoubleValueGroup(const DoubleValueGroup&) = delete;
    DoubleValueGroup& operator=(const DoubleValueGroup&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    // Appends the member (a member added twice counts twice) and recomputes if asked.
    DoubleValueGroup& Add(IValue<double>& value, bool isRecalculate);
    // Adds an int member through a wrapper that the group owns; it cannot be removed again.
    DoubleValueGroup& Add(IValue<int>& value, bool isRecalculate);
    // Takes out the first occurrence of the member and recomputes if asked.
    DoubleValueGroup& Remove(IValue<double>& value, bool isRecalculate);
    void Recalculate();

private:
    void ValueOnValueChanged(double value);

    std::vector<IValue<double>*> _values;
    std::vector<std::unique_ptr<Wrappers::IntToDoubleValueWrapper>> _wrappers;
    std::unique_ptr<IMatchGroup<double>> _matchGroup;
    double _value = 0.0;
    Engine::Event<double> _valueChanged;
};

} // namespace Zelt::Common::Values::Groups
