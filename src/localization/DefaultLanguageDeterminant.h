#pragma once

#include "localization/LanguageDeterminant.h"

namespace Zelt::Localization {

// Always English: for builds and scenes that do not follow the device.
class DefaultLanguageDeterminant : public LanguageDeterminant {
public:
    Languages GetDefaultLanguage() const override { return Languages::English; }
};

} // namespace Zelt::Localization
