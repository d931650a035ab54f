/*
 * Maps each Languages enumerator to its English name through a switch, returning views of string
 * literals that stay valid for the whole run.
 */
#include "localization/Languages.h"

namespace Zelt::Localization {

std::string_view EnglishName(Languages language) {
    switch (language) {
    case Languages::English:
        return "English";
    case Languages::German:
        return "German";
    case Languages::Portuguese:
        return "Portuguese";
    case Languages::Russian:
        return "Russian";
    case Languages::Spanish:
        return "Spanish";
    case Languages::Indonesian:
        return "Indonesian";
    case Languages::French:
        return "French";
    case Languages::Polish:
        return "Polish";
    case Languages::Turkish:
        return "Turkish";
    case Languages::Italian:
        return "Italian";
    }
    // Reached by a value that matches no case, such as one cast from another enum; the view is
    // then empty.
    return {};
}

} // namespace Zelt::Localization
