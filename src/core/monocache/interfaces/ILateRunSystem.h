#pragma once

namespace Zelt::MonoCache::Interfaces {

// Something the frame dispatcher calls OnLateRun() after all frame updates; see GlobalUpdate.
class ILateRunSystem {
public:
    virtual ~ILateRunSystem() = default;
    virtual void OnLateRun() = 0;
};

} // namespace Zelt::MonoCache::Interfaces
