#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace Zelt::Localization {

// Answers text lookups in the current language and tells when the language changes.
class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual Engine::EventSource<ILocalization&>& LanguageChanged() = 0;
    // No text for an empty key; the text of a known key; otherwise the key itself (with a warning).
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
};

} // namespace Zelt::Localization
