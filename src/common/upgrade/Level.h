#pragma once

#include "common/upgrade/IUpgradable.h"
#include "common/values/IntValue.h"

namespace Zelt::Common::Upgrade {

// The level of something upgradable (a product, a cashier). It never stands above its maximum:
// lowering the maximum below the level pulls the level down with it. Every write raises
// ValueChanged, also when the level stays the same.
class Level : public IUpgradable {
public:
    Level(int value, int maxValue);
    ~Level() override;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    Engine::EventSource<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }
    Values::IntValue& MaxValue() override { return _maxValue; }

    // Takes the smaller of value and the maximum; there is no lower bound here.
    void Set(int value) override;
    void Upgrade(int value) override;
    // Lowers the level, but not below 0.
    void Worsen(int value) override;
    bool IsMax() const override;

private:
    void MaxValueOnValueChanged(int maxValue);

    int _value = 0;
    Values::IntValue _maxValue;
    Engine::Event<int> _valueChanged;
};

} // namespace Zelt::Common::Upgrade
