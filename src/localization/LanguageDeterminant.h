#pragma once

#include "engine/scene/Component.h"
#include "settings/Languages.h"

namespace Zelt::Localization {

// Decides which language the Localization starts in (and returns to when the player picks the
// system language).
class LanguageDeterminant : public Engine::Component {
public:
    virtual Languages GetDefaultLanguage() const = 0;
};

} // namespace Zelt::Localization
