#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "settings/Languages.h"
#include "ui/windows/Window.h"

namespace Zelt::Settings {
class GameSettings;
}

namespace Zelt::Localization {

class LanguageItem;
class Localization;
class SystemLanguageItem;

// The language window: one item per language and one for the device's language. Choosing a
// language turns automatic choice off and switches to it; choosing the device item turns
// automatic choice on and switches to the device language. The marks show the choice: the
// device item while the choice is automatic, otherwise the item of the current language.
class LanguageWindow : public UI::Windows::Window {
public:
    LanguageWindow() = default;
    ~LanguageWindow() override;
    LanguageWindow(const LanguageWindow&) = delete;
    LanguageWindow& operator=(const LanguageWindow&) = delete;

    // Designer-set fields: those of Window, _systemLanguageItem, _languageItems.
    static void Describe(Engine::Fields<LanguageWindow>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void SystemLanguageItemOnSelected();
    void LanguageItemOnSelected(Languages language);
    void StopFollowing();

    Engine::WeakRef<SystemLanguageItem> _systemLanguageItem;
    std::vector<Engine::WeakRef<LanguageItem>> _languageItems;
    Engine::WeakRef<Settings::GameSettings> _settings;
    Engine::WeakRef<Localization> _localization;
    // The items followed while enabled.
    Engine::WeakRef<SystemLanguageItem> _followedSystemItem;
    std::vector<Engine::WeakRef<LanguageItem>> _followedItems;
};

} // namespace Zelt::Localization
