#pragma once

#include "common/values/ISettable.h"

namespace Zelt::Common::Values {

// A stored flag. Unlike the numeric values it raises ValueChanged only on a real change.
class BoolValue : public ISettable<bool> {
public:
    explicit BoolValue(bool value);
    BoolValue(const BoolValue&) = delete;
    BoolValue& operator=(const BoolValue&) = delete;

    Engine::EventSource<bool>& ValueChanged() override { return _valueChanged; }
    bool Value() const override { return _value; }

    void Set(bool value) override;

protected:
    void SetValue(bool value);

private:
    bool _value = false;
    Engine::Event<bool> _valueChanged;
};

} // namespace Zelt::Common::Values
