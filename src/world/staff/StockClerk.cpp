/*
 * Turns two timers into the clerk's Loaded and Unloaded events. Init creates the timers and must
 * come before Load or Unload, which use them unchecked. Dismiss empties the figure for its pool
 * but keeps the timers and their handlers for the next use.
 */
#include "world/staff/StockClerk.h"

#include "engine/serialization/Fields.h"
#include "time/timer/ProgressTimer.h"
#include "visitors/common/VisitorMovement.h"
#include "world/player/PortableStorage.h"
#include "world/products/Product.h"

namespace Game::GameWorld::Clerks {

StockClerk::StockClerk() = default;

StockClerk::~StockClerk() {
    // The timers exist only after Init, so a figure that was never used has no handlers to remove.
    if (_isInit) {
        _loadTimer->Completed().Remove<&StockClerk::LoadTimerOnCompleted>(this);
        _unloadTimer->Completed().Remove<&StockClerk::UnloadTimerOnCompleted>(this);
    }
}

void StockClerk::Describe(Engine::Fields<StockClerk>& f) {
    f.Field("_movement", &StockClerk::_movement);
    f.Field("storage", &StockClerk::_storage);
}

void StockClerk::Init() {
    // A reused figure returns here, which keeps its handlers from being added a second time.
    if (_isInit) {
        return;
    }
    _loadTimer = std::make_unique<Zelt::Time::Timer::ProgressTimer>();
    _unloadTimer = std::make_unique<Zelt::Time::Timer::ProgressTimer>();
    _loadTimer->Completed().Add<&StockClerk::LoadTimerOnCompleted>(this);
    _unloadTimer->Completed().Add<&StockClerk::UnloadTimerOnCompleted>(this);
    _isInit = true;
}

void StockClerk::Load() {
    // Stopping first means a call during a running pick-up begins a new one. Unload does the same.
    _loadTimer->Stop();
    _loadTimer->Start(LoadTime);
}

void StockClerk::Unload() {
    _unloadTimer->Stop();
    _unloadTimer->Start(UnloadTime);
}

void StockClerk::Dismiss() {
    // Dismiss also works on a figure that was never initialised, whose timers are still null.
    if (_isInit) {
        _loadTimer->Stop();
        _unloadTimer->Stop();
    }
    if (_movement != nullptr) {
        _movement->SilentStop();
    }
    if (_storage != nullptr) {
        Product* product = nullptr;
        // Takes products out one by one until the storage has none left to give.
        while (_storage->TryGetProduct(product)) {
            product->Destroy();
        }
    }
}

void StockClerk::LoadTimerOnCompleted() { _loaded.Raise(); }

void StockClerk::UnloadTimerOnCompleted() { _unloaded.Raise(); }

} // namespace Game::GameWorld::Clerks
