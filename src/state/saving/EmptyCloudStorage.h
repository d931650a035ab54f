#pragma once

#include <string>

#include "engine/core/Event.h"
#include "state/saving/ICloudStorage.h"

namespace Zelt::Saving {

// A cloud storage that keeps nothing: for builds without a cloud service.
class EmptyCloudStorage final : public ICloudStorage {
public:
    Engine::EventSource<const std::string&>& Loaded() override { return _loaded; }
    // Raises Loaded with an empty text at once.
    void Load() override;
    // Does nothing.
    void Save(const std::string& text) override;

private:
    Engine::Event<const std::string&> _loaded;
};

} // namespace Zelt::Saving
