#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "core/monocache/MonoCacheExceptionsChecker.h"
#include "core/monocache/interfaces/IFixedRunSystem.h"
#include "core/monocache/interfaces/ILateRunSystem.h"
#include "core/monocache/interfaces/IRunSystem.h"

namespace Zelt::MonoCache {

class MonoCache;

// The scene-wide frame dispatcher: one engine callback of each kind (frame, physics step,
// after all frame updates) calls every registered system. Every scene with cached behaviours
// needs one, created before the first of them is enabled.
//
// A pass walks its list by index and re-reads the length before each step, without a copy:
// a system added during the pass is called later in the same pass; removing a system at or
// before the current index makes the one after the current entry miss this pass; removing
// one further on drops it from this pass. Registered systems are not owned and must be
// removed before they are destroyed (MonoCache does this itself).
class GlobalUpdate : public Common::SingletonBehaviour<GlobalUpdate> {
public:
    // The engine callbacks a MonoCache subclass must not (enabled, disabled) or should not
    // (the three per-frame ones) declare.
    static constexpr std::string_view OnEnableMethodName = "OnEnable";
    static constexpr std::string_view OnDisableMethodName = "OnDisable";
    static constexpr std::string_view UpdateMethodName = "Update";
    static constexpr std::string_view FixedUpdateMethodName = "FixedUpdate";
    static constexpr std::string_view LateUpdateMethodName = "LateUpdate";

    GlobalUpdate();

    // Append; the same system may be added more than once and is then called as often.
    void AddRunSystem(Interfaces::IRunSystem& system);
    void AddFixedRunSystem(Interfaces::IFixedRunSystem& system);
    void AddLateRunSystem(Interfaces::ILateRunSystem& system);

    // Remove the first occurrence; nothing happens when the system is absent.
    void RemoveRunSystem(Interfaces::IRunSystem& system);
    void RemoveFixedRunSystem(Interfaces::IFixedRunSystem& system);
    void RemoveLateRunSystem(Interfaces::ILateRunSystem& system);

    std::size_t RunSystemCount() const { return _runSystems.size(); }
    std::size_t FixedRunSystemCount() const { return _fixedRunSystems.size(); }
    std::size_t LateRunSystemCount() const { return _lateRunSystems.size(); }

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

protected:
    void OnAwake() override;

private:
    friend class MonoCache;

    // Drops every registration of a cache that is being destroyed (see ~MonoCache).
    void RemoveEverywhere(MonoCache& cache);

    std::vector<Interfaces::IRunSystem*> _runSystems;
    std::vector<Interfaces::IFixedRunSystem*> _fixedRunSystems;
    std::vector<Interfaces::ILateRunSystem*> _lateRunSystems;
    MonoCacheExceptionsChecker _monoCacheExceptionsChecker;
};

} // namespace Zelt::MonoCache
