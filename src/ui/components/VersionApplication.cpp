/*
 * Fills a localized text with the application's version once, in Awake.
 */
#include "ui/components/VersionApplication.h"

#include "engine/scene/Application.h"
#include "engine/serialization/Fields.h"
#include "localization/Localized.h"

namespace Zelt::UI::Components {

void VersionApplication::Describe(Engine::Fields<VersionApplication>& f) {
    f.Field("_version", &VersionApplication::_version);
}

void VersionApplication::Awake() {
    // With no text assigned, nothing is written.
    if (Localization::Localized* version = _version.Get()) {
        version->SetValue(Engine::Application::Version());
    }
}

} // namespace Zelt::UI::Components
