#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/toggles/ZeltToggle.h"

namespace Zelt::Localization {
class FormattedLocalizedText;
}

namespace Zelt::UI::Toggles {

// Shows the state as the key of a formatted localised text ("Buy" or "Maximum"), keeping its values.
class TextKeyToggle : public ZeltToggle {
public:
    // Designer-set fields: _state, _isReverse, _textOn, _textOff. The text is the one on the
    // toggle's own node.
    static void Describe(Engine::Fields<TextKeyToggle>& f);

    void Awake() override;

protected:
    void Change(bool isOn) override;

private:
    std::string _textOn;
    std::string _textOff;
    Engine::WeakRef<Localization::FormattedLocalizedText> _text;
};

} // namespace Zelt::UI::Toggles
