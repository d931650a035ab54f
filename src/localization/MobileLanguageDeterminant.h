#pragma once

#include "localization/LanguageDeterminant.h"

namespace Zelt::Localization {

// Follows the player's settings: the device language while the language is chosen
// automatically, otherwise the saved language. A saved language the game has no table for
// becomes English, except Belarusian, whose speakers get Russian. Without settings it acts as
// the default settings do (automatic choice).
class MobileLanguageDeterminant : public LanguageDeterminant {
public:
    Languages GetDefaultLanguage() const override;
};

} // namespace Zelt::Localization
