#pragma once

#include "core/monocache/interfaces/IFixedRunSystem.h"
#include "core/monocache/interfaces/ILateRunSystem.h"
#include "core/monocache/interfaces/IRunSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace Zelt::MonoCache {

class GlobalUpdate;

// A component whose per-frame work is called by the scene's GlobalUpdate instead of the
// engine. While enabled it stands in all three of the dispatcher's lists (also when it
// leaves a hook empty); enabling it again after a disable puts it at the end of each list.
//
// Subclasses override the protected hooks, never the engine callbacks: OnEnable and
// OnDisable do the registration (declaring them is reported as an error), and Update,
// FixedUpdate and LateUpdate would bypass the dispatcher (reported as a warning).
class MonoCache : public Engine::Component,
                  public Interfaces::IRunSystem,
                  public Interfaces::IFixedRunSystem,
                  public Interfaces::ILateRunSystem {
public:
    ~MonoCache() override;
    MonoCache(const MonoCache&) = delete;
    MonoCache& operator=(const MonoCache&) = delete;

    // Calls OnEnabled, finds the dispatcher the first time (it is kept for the component's
    // whole life), then registers for run, fixed run and late run, in that order.
    // Outside play mode it raises InvalidOperationError and stays unregistered.
    void OnEnable() override;
    // Leaves the three lists (when set up), then calls OnDisabled.
    void OnDisable() override;

    void OnRun() final { Run(); }
    void OnFixedRun() final { FixedRun(); }
    void OnLateRun() final { LateRun(); }

    // Called by the engine once per subclass, when the type is first added to a node.
    static void OnComponentTypeRegistered(const Engine::ComponentTypeInfo& type);

protected:
    MonoCache() = default;

    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void Run() {}
    virtual void FixedRun() {}
    virtual void LateRun() {}

private:
    bool Setup();

    Engine::WeakRef<GlobalUpdate> _globalUpdate;
    bool _isSetup = false;
};

} // namespace Zelt::MonoCache
