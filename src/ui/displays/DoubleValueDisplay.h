#pragma once

#include "common/values/IValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Localization {
class Localized;
}

namespace Zelt::UI::Displays {

// Shows an observable double in the short scientific form (1.23K) with _roundToUp decimals
// below 1000, and keeps it up to date while enabled. The value must outlive the display, or be
// replaced through Init before it goes.
class DoubleValueDisplay : public Engine::Component {
public:
    // The decimals the formatter can write; a designer value outside is warned about and clamped.
    static constexpr int MinDigits = 0;
    static constexpr int MaxDigits = 15;

    void Init(Common::Values::IValue<double>& value);

    // Designer-set fields: _valueText, _roundToUp.
    static void Describe(Engine::Fields<DoubleValueDisplay>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void Unfollow();
    void Render(double value);
    void ValueObserverOnValueChanged(double value);

    Engine::WeakRef<Localization::Localized> _valueText;
    int _roundToUp = 0;
    Common::Values::IValue<double>* _valueObserver = nullptr;
    Common::Values::IValue<double>* _followed = nullptr;
};

} // namespace Zelt::UI::Displays
