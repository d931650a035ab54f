#pragma once

#include <cstdint>

#include "common/values/ISettable.h"

namespace Zelt::Common::Values {

// A stored 64-bit integer. Every write raises ValueChanged, also when the value stays the same.
class LongValue : public ISettable<std::int64_t> {
public:
    // The starting value is only ever given as a 32-bit int.
    explicit LongValue(int value);
    LongValue(const LongValue&) = delete;
    LongValue& operator=(const LongValue&) = delete;

    Engine::EventSource<std::int64_t>& ValueChanged() override { return _valueChanged; }
    std::int64_t Value() const override { return _value; }

    void Set(std::int64_t value) override;

protected:
    void SetValue(std::int64_t value);

private:
    std::int64_t _value = 0;
    Engine::Event<std::int64_t> _valueChanged;
};

} // namespace Zelt::Common::Values
