#pragma once

#include <cstdint>

#include "common/values/IValue.h"

namespace Zelt::Common::Values::Wrappers {

// Shows an int source as a 64-bit integer. The source must outlive the wrapper.
class IntToLongValueWrapper : public IValue<std::int64_t> {
public:
    explicit IntToLongValueWrapper(IValue<int>& value);
    ~IntToLongValueWrapper() override;
    IntToLongValueWrapper(const IntToLongValueWrapper&) = delete;
    IntToLongValueWrapper& operator=(const IntToLongValueWrapper&) = delete;

    Engine::EventSource<std::int64_t>& ValueChanged() override { return _valueChanged; }
    std::int64_t Value() const override { return _value; }

private:
    void ValueOnValueChanged(int value);

    IValue<int>* _source;
    std::int64_t _value = 0;
    Engine::Event<std::int64_t> _valueChanged;
};

} // namespace Zelt::Common::Values::Wrappers
