#include "localization/LocalizationComponents.h"

#include "engine/serialization/ComponentRegistry.h"
#include "localization/FormattedLocalizedText.h"
#include "localization/Localization.h"
#include "localization/LocalizedText.h"
#include "localization/MobileLanguageDeterminant.h"

namespace Zelt::Localization {

void RegisterLocalizationComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<LocalizedText>()) != nullptr) {
        return;
    }
    // One registration per line, so that additions from several hands merge cleanly.
    registry.Register<LocalizedText>();
    registry.Register<FormattedLocalizedText>();
    registry.Register<Localization>();
    registry.Register<MobileLanguageDeterminant>();
}

} // namespace Zelt::Localization
