#pragma once

#include <string_view>

namespace Zelt::Localization {

// Languages are identified by the platform's system-language numbers (Engine::SystemLanguage).
// The ten named here are the ones the game has tables for; any other number may still be
// passed around as a code.
enum class Languages : int {
    English = 10,
    German = 15,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Indonesian = 20,
    French = 14,
    Polish = 27,
    Turkish = 37,
    Italian = 21,
};

// One of the ten languages above.
bool IsSupported(Languages language);

// The English name of a language, which names its table ("Localization/German"); empty for a
// code the game has no table for.
std::string_view EnglishName(Languages language);

} // namespace Zelt::Localization
