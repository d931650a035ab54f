#pragma once

#include <string>

namespace Zelt::Saving {

// A place on the device that keeps one saved text.
class ILocalStorage {
public:
    virtual ~ILocalStorage() = default;

    // The saved text; empty when nothing is saved.
    virtual std::string Load() = 0;
    virtual void Save(const std::string& text) = 0;
};

} // namespace Zelt::Saving
