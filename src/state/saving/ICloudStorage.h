#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Zelt::Saving {

// A remote place that keeps one saved text. Loading answers through Loaded, which may come later.
class ICloudStorage {
public:
    virtual ~ICloudStorage() = default;

    // Raised with the loaded text; empty when nothing is saved there.
    virtual Engine::EventSource<const std::string&>& Loaded() = 0;
    virtual void Load() = 0;
    virtual void Save(const std::string& text) = 0;
};

} // namespace Zelt::Saving
