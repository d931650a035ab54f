/*
 * Declares a selectable item that owns its Selected event and borrows its switch and button
 * through weak references.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Engine {
class Button;
}

namespace Zelt::UI::Switches {
class ButtonSwitch;
}

namespace Zelt::Localization {

// The language window's "device language" choice. Its click marks it at once and tells Selected.
class SystemLanguageItem : public Engine::Component {
public:
    SystemLanguageItem() = default;
    ~SystemLanguageItem() override;
    // Not copyable, since the button's click event is bound to this object's address.
    SystemLanguageItem(const SystemLanguageItem&) = delete;
    SystemLanguageItem& operator=(const SystemLanguageItem&) = delete;

    // Designer-set fields: _selectButton.
    static void Describe(Engine::Fields<SystemLanguageItem>& f);

    void Awake() override;
    void OnDestroy() override;

    // Null when the switch is unset or gone, so callers must check.
    UI::Switches::ButtonSwitch* SelectButton() const { return _selectButton.Get(); }
    Engine::EventSource<>& Selected() { return _selected; }

private:
    void ButtonOnClicked();
    void StopListening();

    Engine::WeakRef<UI::Switches::ButtonSwitch> _selectButton;
    // The button subscribed to in Awake, kept apart from _selectButton so that detaching does not
    // depend on the switch still being there.
    Engine::WeakRef<Engine::Button> _listenedButton;
    Engine::Event<> _selected;
};

} // namespace Zelt::Localization
