#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Localization {
class Localized;
}

namespace Zelt::UI::Components {

// Writes the application's version into a text when created (the settings window's footer).
class VersionApplication : public Engine::Component {
public:
    // Designer-set fields: _version.
    static void Describe(Engine::Fields<VersionApplication>& f);

    void Awake() override;

private:
    Engine::WeakRef<Localization::Localized> _version;
};

} // namespace Zelt::UI::Components
