/*
 * Opens the language window from a button, on top of what Window does. The click subscription is
 * made in Awake and dropped in OnDestroy or the destructor, whichever comes first.
 */
#include "ui/windows/SettingsWindow.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"

namespace Zelt::UI::Windows {

SettingsWindow::~SettingsWindow() { StopListening(); }

void SettingsWindow::Describe(Engine::Fields<SettingsWindow>& f) {
    f.Include<Window>();
    f.Field("_languageWindow", &SettingsWindow::_languageWindow);
    f.Field("_selectLanguageButton", &SettingsWindow::_selectLanguageButton);
}

void SettingsWindow::Awake() {
    if (Engine::Button* button = _selectLanguageButton.Get()) {
        button->Clicked().Add<&SettingsWindow::SelectLanguageButtonOnClicked>(this);
        _listenedButton = button;
    }
    Window::Awake();
}

void SettingsWindow::OnDestroy() {
    StopListening();
    // Needed for the base's own cleanup: it leaves the close buttons and takes the window off the
    // open list.
    Window::OnDestroy();
}

void SettingsWindow::SelectLanguageButtonOnClicked() {
    // The settings window stays open underneath; with no language window set, the click does
    // nothing.
    if (Window* languageWindow = _languageWindow.Get()) {
        languageWindow->Open();
    }
}

void SettingsWindow::StopListening() {
    if (Engine::Button* button = _listenedButton.Get()) {
        button->Clicked().Remove<&SettingsWindow::SelectLanguageButtonOnClicked>(this);
    }
    // With the reference empty, the second call from the destructor finds nothing to remove.
    _listenedButton.Reset();
}

} // namespace Zelt::UI::Windows
