#pragma once

#include <string>

namespace Zelt::Localization {

// Something that shows a localised text given to it.
class ILocalized {
public:
    virtual ~ILocalized() = default;
    virtual void SetValue(const std::string& value) = 0;
};

} // namespace Zelt::Localization
