#pragma once

namespace Zelt::MonoCache::Interfaces {

// Something the frame dispatcher calls OnRun() each frame; see GlobalUpdate.
class IRunSystem {
public:
    virtual ~IRunSystem() = default;
    virtual void OnRun() = 0;
};

} // namespace Zelt::MonoCache::Interfaces
