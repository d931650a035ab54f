#pragma once

#include <cstdint>

#include "common/currency/ICurrency.h"

namespace Zelt::Common::Currency {

// A 64-bit currency. Unlike the int and double currencies it makes no sign check: adding a
// negative amount simply lowers it. Arithmetic wraps on overflow.
class LongCurrency : public ICurrency<std::int64_t> {
public:
    explicit LongCurrency(std::int64_t value);
    LongCurrency(const LongCurrency&) = delete;
    LongCurrency& operator=(const LongCurrency&) = delete;

    Engine::EventSource<std::int64_t>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<std::int64_t>& Added() override { return _added; }
    Engine::EventSource<std::int64_t>& FailedSpend() override { return _failedSpend; }
    std::int64_t Value() const override { return _value; }

    void Set(std::int64_t value) override;
    void Add(std::int64_t value) override;
    void AddSilent(std::int64_t value) override;
    bool TrySpend(std::int64_t value) override;
    bool CheckSpend(std::int64_t value) const override;

private:
    std::int64_t _value = 0;
    Engine::Event<std::int64_t> _valueChanged;
    Engine::Event<std::int64_t> _failedSpend;
    Engine::Event<std::int64_t> _added;
};

} // namespace Zelt::Common::Currency
