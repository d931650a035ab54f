#pragma once

#include "common/IAdditive.h"
#include "common/values/ISettable.h"

namespace Zelt::Common::Values {

// A stored int. Every write raises ValueChanged, also when the value stays the same.
class IntValue : public ISettable<int>, public IAdditive<int> {
public:
    explicit IntValue(int value);
    IntValue(const IntValue&) = delete;
    IntValue& operator=(const IntValue&) = delete;

    Engine::EventSource<int>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<int>& Added() override { return _added; }
    int Value() const override { return _value; }

    void Set(int value) override;
    // Unchecked 32-bit addition (wraps), then ValueChanged(new value), then Added(amount).
    void Add(int value) override;

protected:
    void SetValue(int value);

private:
    int _value = 0;
    Engine::Event<int> _valueChanged;
    Engine::Event<int> _added;
};

} // namespace Zelt::Common::Values
