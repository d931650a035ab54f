/*
 * Connects the language items to the settings and the localization service, and keeps their marks
 * matching the choice. While enabled it listens to each live item; a selection first updates the
 * automatic flag, then switches the language, then calls Refresh. Refresh computes the marks from
 * the services' state and not from the click, so opening the window and choosing an item share one
 * path.
 */
#include "ui/localization/LanguageWindow.h"

#include "engine/serialization/Fields.h"
#include "localization/Localization.h"
#include "settings/GameSettings.h"
#include "ui/localization/LanguageItem.h"
#include "ui/localization/SystemLanguageItem.h"
#include "ui/switches/ButtonSwitch.h"

namespace Zelt::Localization {

LanguageWindow::~LanguageWindow() { StopFollowing(); }

void LanguageWindow::Describe(Engine::Fields<LanguageWindow>& f) {
    // Brings in the base window's designer fields as well as the two declared here.
    f.Include<UI::Windows::Window>();
    f.Field("_systemLanguageItem", &LanguageWindow::_systemLanguageItem);
    f.Field("_languageItems", &LanguageWindow::_languageItems);
}

void LanguageWindow::Awake() {
    // The base class has its own Awake, which this override would otherwise hide.
    Window::Awake();
    _settings = Settings::GameSettings::Instance();
    _localization = Localization::Instance();
}

void LanguageWindow::OnEnable() {
    if (SystemLanguageItem* system = _systemLanguageItem.Get()) {
        system->Selected().Add<&LanguageWindow::SystemLanguageItemOnSelected>(this);
        _followedSystemItem = system;
    }
    for (const Engine::WeakRef<LanguageItem>& item : _languageItems) {
        if (LanguageItem* alive = item.Get()) {
            alive->Selected().Add<&LanguageWindow::LanguageItemOnSelected>(this);
            // Keeps a list of the items actually subscribed, so StopFollowing detaches from those
            // same items whatever _languageItems holds by then.
            _followedItems.push_back(item);
        }
    }
    // The language or the flag may have changed while the window was disabled, so the marks are
    // recomputed on each enable.
    Refresh();
}

void LanguageWindow::OnDisable() { StopFollowing(); }

void LanguageWindow::Refresh() {
    const Settings::GameSettings* settings = _settings.Get();
    const Localization* localization = _localization.Get();
    // Without settings the choice counts as automatic, which marks the device item and clears the
    // others.
    const bool isAuto = settings == nullptr || settings->IsAutoLanguage();
    const std::optional<Languages> language =
        localization != nullptr ? localization->Language() : std::optional<Languages>();
    if (const SystemLanguageItem* system = _systemLanguageItem.Get()) {
        if (UI::Switches::ButtonSwitch* mark = system->SelectButton()) {
            mark->SetState(isAuto);
        }
    }
    for (const Engine::WeakRef<LanguageItem>& item : _languageItems) {
        const LanguageItem* alive = item.Get();
        UI::Switches::ButtonSwitch* mark = alive != nullptr ? alive->SelectButton() : nullptr;
        if (mark != nullptr) {
            // With no localization the optional is empty and equals no language, so no item is
            // marked. With automatic choice off and German current, the German item is switched on
            // and the rest off.
            mark->SetState(!isAuto && language == alive->Language());
        }
    }
}

void LanguageWindow::SystemLanguageItemOnSelected() {
    if (Settings::GameSettings* settings = _settings.Get()) {
        settings->SetIsAutoLanguage(true);
    }
    if (Localization* localization = _localization.Get()) {
        localization->SetDefaultLanguage();
    }
    // Comes last because it reads back both the flag and the language set above.
    Refresh();
}

void LanguageWindow::LanguageItemOnSelected(Languages language) {
    if (Settings::GameSettings* settings = _settings.Get()) {
        settings->SetIsAutoLanguage(false);
    }
    if (Localization* localization = _localization.Get()) {
        localization->SetLanguage(language);
    }
    Refresh();
}

// Called on disable and again from the destructor. Clearing both records makes a repeated call
// harmless, and lets the next OnEnable start from an empty list instead of subscribing on top of
// old entries.
void LanguageWindow::StopFollowing() {
    if (SystemLanguageItem* system = _followedSystemItem.Get()) {
        system->Selected().Remove<&LanguageWindow::SystemLanguageItemOnSelected>(this);
    }
    _followedSystemItem.Reset();
    for (const Engine::WeakRef<LanguageItem>& item : _followedItems) {
        if (LanguageItem* alive = item.Get()) {
            alive->Selected().Remove<&LanguageWindow::LanguageItemOnSelected>(this);
        }
    }
    _followedItems.clear();
}

} // namespace Zelt::Localization
