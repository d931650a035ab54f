#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/toggles/ZeltToggle.h"

namespace Zelt::Localization {
class Localized;
}

namespace Zelt::UI::Toggles {

// Shows the state as the value given to a localised text (for a keyed text, the key).
class TextToggle : public ZeltToggle {
public:
    // Designer-set fields: _state, _isReverse, _textOn, _textOff. The text is the one on the
    // toggle's own node.
    static void Describe(Engine::Fields<TextToggle>& f);

    void Awake() override;

protected:
    void Change(bool isOn) override;

private:
    std::string _textOn;
    std::string _textOff;
    Engine::WeakRef<Localization::Localized> _text;
};

} // namespace Zelt::UI::Toggles
