#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "settings/Languages.h"

namespace Engine {
class Button;
}

namespace Zelt::UI::Switches {
class ButtonSwitch;
}

namespace Zelt::Localization {

// One language of the language window. Its button tells Selected with the language; the
// window sets the switch that marks the chosen one.
class LanguageItem : public Engine::Component {
public:
    LanguageItem() = default;
    ~LanguageItem() override;
    LanguageItem(const LanguageItem&) = delete;
    LanguageItem& operator=(const LanguageItem&) = delete;

    // Designer-set fields: _language, _selectButton.
    static void Describe(Engine::Fields<LanguageItem>& f);

    void Awake() override;
    void OnDestroy() override;

    Languages Language() const { return _language; }
    UI::Switches::ButtonSwitch* SelectButton() const { return _selectButton.Get(); }
    Engine::EventSource<Languages>& Selected() { return _selected; }

private:
    void ButtonOnClicked();
    void StopListening();

    Languages _language = Languages::English;
    Engine::WeakRef<UI::Switches::ButtonSwitch> _selectButton;
    Engine::WeakRef<Engine::Button> _listenedButton;
    Engine::Event<Languages> _selected;
};

} // namespace Zelt::Localization
