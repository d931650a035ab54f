#pragma once

#include <string>
#include <string_view>

#include "common/values/IValue.h"
#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Displays {

// Shows an observable int with its digits in groups of three, the way the "ru-RU" number
// culture writes them: 1234567 reads "1 234 567" with no-break spaces (U+00A0), 0 reads "0",
// and negative numbers keep their sign. Init shows the value at once and follows it from then
// on (while disabled it stops following, and catches up when enabled again). The value must
// outlive the display, or be replaced through Init before it goes.
class IntValueDisplay : public Engine::Component {
public:
    // The group separator of the "ru-RU" culture: U+00A0 NO-BREAK SPACE in UTF-8.
    static constexpr std::string_view GroupSeparator = "\xC2\xA0";

    IntValueDisplay() = default;
    ~IntValueDisplay() override;

    void Init(Common::Values::IValue<int>& value);

    // The text the display writes for a value.
    static std::string Format(int value);
    // The same into `out`, which keeps its capacity: a warmed-up display formats without allocating.
    static void FormatInto(std::string& out, int value);

    // Designer-set fields: _valueText.
    static void Describe(Engine::Fields<IntValueDisplay>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow();
    void Unfollow();
    void Render(int value);
    void ValueObserverOnValueChanged(int value);

    Engine::WeakRef<Engine::Text> _valueText;
    Common::Values::IValue<int>* _valueObserver = nullptr;
    Common::Values::IValue<int>* _followed = nullptr;
    std::string _buffer;
};

} // namespace Zelt::UI::Displays
