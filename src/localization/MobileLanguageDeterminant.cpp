#include "localization/MobileLanguageDeterminant.h"

#include "engine/core/SystemLanguage.h"
#include "settings/GameSettings.h"

namespace Zelt::Localization {

Languages MobileLanguageDeterminant::GetDefaultLanguage() const {
    const Settings::GameSettings* settings = Settings::GameSettings::Instance();
    if (settings == nullptr || settings->IsAutoLanguage()) {
        // Unchanged, even when there is no table for it: the Localization falls back to English.
        return static_cast<Languages>(Engine::DeviceLanguage());
    }
    const Languages saved = settings->Language();
    if (IsSupported(saved)) {
        return saved;
    }
    if (saved == static_cast<Languages>(Engine::SystemLanguage::Belarusian)) {
        return Languages::Russian;
    }
    return Languages::English;
}

} // namespace Zelt::Localization
