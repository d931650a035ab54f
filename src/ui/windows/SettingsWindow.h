#pragma once

#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/windows/Window.h"

namespace Zelt::UI::Windows {

// The settings window: music, sound and animation switches (bound by their own display
// components) and the button that opens the language window.
class SettingsWindow : public Window {
public:
    SettingsWindow() = default;
    ~SettingsWindow() override;
    SettingsWindow(const SettingsWindow&) = delete;
    SettingsWindow& operator=(const SettingsWindow&) = delete;

    // Designer-set fields: those of Window, _languageWindow, _selectLanguageButton.
    static void Describe(Engine::Fields<SettingsWindow>& f);

    void Awake() override;
    void OnDestroy() override;

private:
    void SelectLanguageButtonOnClicked();
    void StopListening();

    Engine::WeakRef<Window> _languageWindow;
    Engine::WeakRef<Engine::Button> _selectLanguageButton;
    Engine::WeakRef<Engine::Button> _listenedButton;
};

} // namespace Zelt::UI::Windows
