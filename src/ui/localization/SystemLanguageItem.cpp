/*
 * Handles a click on the device-language choice by switching its own mark on and then raising
 * Selected. The button is reached through the switch in Awake and held in _listenedButton until
 * StopListening detaches from it.
 */
#include "ui/localization/SystemLanguageItem.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"
#include "ui/switches/ButtonSwitch.h"

namespace Zelt::Localization {

SystemLanguageItem::~SystemLanguageItem() { StopListening(); }

void SystemLanguageItem::Describe(Engine::Fields<SystemLanguageItem>& f) {
    f.Field("_selectButton", &SystemLanguageItem::_selectButton);
}

void SystemLanguageItem::Awake() {
    const UI::Switches::ButtonSwitch* select = _selectButton.Get();
    if (Engine::Button* button = select != nullptr ? select->Button() : nullptr) {
        button->Clicked().Add<&SystemLanguageItem::ButtonOnClicked>(this);
        _listenedButton = button;
    }
}

void SystemLanguageItem::OnDestroy() { StopListening(); }

void SystemLanguageItem::ButtonOnClicked() {
    if (UI::Switches::ButtonSwitch* select = _selectButton.Get()) {
        // Set before the event is raised, so listeners that recompute the marks run afterwards and
        // have the last word.
        select->SetState(true);
    }
    _selected.Raise();
}

void SystemLanguageItem::StopListening() {
    if (Engine::Button* button = _listenedButton.Get()) {
        button->Clicked().Remove<&SystemLanguageItem::ButtonOnClicked>(this);
    }
    // Emptying the reference lets the destructor repeat the call after OnDestroy without effect.
    _listenedButton.Reset();
}

} // namespace Zelt::Localization
