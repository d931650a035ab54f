/*
 * Decides which language codes have tables, and lets only those through to the engine's English
 * names.
 */
#include "settings/Languages.h"

#include "engine/core/SystemLanguage.h"

namespace Zelt::Localization {

bool IsSupported(Languages language) {
    switch (language) {
    case Languages::English:
    case Languages::German:
    case Languages::Portuguese:
    case Languages::Russian:
    case Languages::Spanish:
    case Languages::Indonesian:
    case Languages::French:
    case Languages::Polish:
    case Languages::Turkish:
    case Languages::Italian:
        return true;
    }
    return false;
}

std::string_view EnglishName(Languages language) {
    // The cast keeps the number, so German goes across as 15; a code outside the switch, such as
    // 11, gives an empty view.
    return IsSupported(language) ? Engine::EnglishName(static_cast<Engine::SystemLanguage>(language))
                                 : std::string_view();
}

} // namespace Zelt::Localization
