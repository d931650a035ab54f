#pragma once

namespace Zelt::MonoCache::Interfaces {

// Something the frame dispatcher calls OnFixedRun() each physics step; see GlobalUpdate.
class IFixedRunSystem {
public:
    virtual ~IFixedRunSystem() = default;
    virtual void OnFixedRun() = 0;
};

} // namespace Zelt::MonoCache::Interfaces
