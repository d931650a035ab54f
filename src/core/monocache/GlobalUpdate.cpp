/*
 * Keeps three lists of plain pointers, one for each kind of pass, and calls through them in the
 * order of registration. A MonoCache joins all three when it is enabled and leaves them when it is
 * disabled, and its destructor sweeps out what remains through RemoveEverywhere.
 */
#include "core/monocache/GlobalUpdate.h"

#include <algorithm>

#include "core/monocache/MonoCache.h"

namespace Zelt::MonoCache {

namespace {

// Large enough that a scene never regrows the lists while it runs.
constexpr std::size_t RunCapacity = 1024;
constexpr std::size_t FixedRunCapacity = 512;
constexpr std::size_t LateRunCapacity = 256;

// Undoes a single Add and keeps the order of the rest: A, B, A without A becomes B, A.
template <typename T>
void RemoveFirst(std::vector<T*>& systems, T* system) {
    const auto found = std::find(systems.begin(), systems.end(), system);
    if (found != systems.end()) {
        systems.erase(found);
    }
}

// Takes out repeats as well: A, B, A without A becomes B.
template <typename T>
void RemoveAll(std::vector<T*>& systems, T* system) {
    systems.erase(std::remove(systems.begin(), systems.end(), system), systems.end());
}

} // namespace

// Reserving leaves the lists empty. Growth past these sizes during a pass would still work,
// because the loops hold an index and not an iterator.
GlobalUpdate::GlobalUpdate() {
    _runSystems.reserve(RunCapacity);
    _fixedRunSystems.reserve(FixedRunCapacity);
    _lateRunSystems.reserve(LateRunCapacity);
}

void GlobalUpdate::AddRunSystem(Interfaces::IRunSystem& system) { _runSystems.push_back(&system); }
void GlobalUpdate::AddFixedRunSystem(Interfaces::IFixedRunSystem& system) { _fixedRunSystems.push_back(&system); }
void GlobalUpdate::AddLateRunSystem(Interfaces::ILateRunSystem& system) { _lateRunSystems.push_back(&system); }

void GlobalUpdate::RemoveRunSystem(Interfaces::IRunSystem& system) { RemoveFirst(_runSystems, &system); }
void GlobalUpdate::RemoveFixedRunSystem(Interfaces::IFixedRunSystem& system) { RemoveFirst(_fixedRunSystems, &system); }
void GlobalUpdate::RemoveLateRunSystem(Interfaces::ILateRunSystem& system) { RemoveFirst(_lateRunSystems, &system); }

// The loops index the live lists on purpose: systems add and remove themselves during a pass.
void GlobalUpdate::Update() {
    // With A, B, C and i at 1, B removing itself moves C to index 1; i then becomes 2, so C waits
    // for the next pass.
    for (std::size_t i = 0; i < _runSystems.size(); ++i) {
        _runSystems[i]->OnRun();
    }
}

void GlobalUpdate::FixedUpdate() {
    for (std::size_t i = 0; i < _fixedRunSystems.size(); ++i) {
        _fixedRunSystems[i]->OnFixedRun();
    }
}

void GlobalUpdate::LateUpdate() {
    for (std::size_t i = 0; i < _lateRunSystems.size(); ++i) {
        _lateRunSystems[i]->OnLateRun();
    }
}

void GlobalUpdate::RemoveEverywhere(MonoCache& cache) {
    // The template argument is spelled out so that &cache converts to the interface pointer the
    // list stores; deduction would find two different types and not compile.
    RemoveAll<Interfaces::IRunSystem>(_runSystems, &cache);
    RemoveAll<Interfaces::IFixedRunSystem>(_fixedRunSystems, &cache);
    RemoveAll<Interfaces::ILateRunSystem>(_lateRunSystems, &cache);
}

// Awake returns before this call for a duplicate instance, so only the instance that stays runs
// the check.
void GlobalUpdate::OnAwake() { _monoCacheExceptionsChecker.CheckForExceptions(); }

} // namespace Zelt::MonoCache
