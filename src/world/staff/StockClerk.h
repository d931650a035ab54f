#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Game::Visitors::Common {
class VisitorMovement;
}
namespace Game::GameWorld {
class PortableStorage;
}
namespace Zelt::Time::Timer {
class ProgressTimer;
}

namespace Game::GameWorld::Clerks {

// A stock clerk figure: it walks with a visitor's movement, carries up to three products, and
// times each pick-up (1 s, Loaded) and each put-down (0.2 s, Unloaded). What it does between
// is its control's loader and unloader.
//
// Init runs once, on the figure's first use; a figure back from its pool keeps its timers.
class StockClerk : public Engine::Component {
public:
    static constexpr float LoadTime = 1.0f;
    static constexpr float UnloadTime = 0.2f;

    StockClerk();
    ~StockClerk() override;

    // Designer-set fields: _movement, storage.
    static void Describe(Engine::Fields<StockClerk>& f);

    Engine::EventSource<>& Loaded() { return _loaded; }
    Engine::EventSource<>& Unloaded() { return _unloaded; }
    bool IsInit() const { return _isInit; }
    Visitors::Common::VisitorMovement* Movement() const { return _movement; }
    PortableStorage* Storage() const { return _storage; }
    Zelt::Time::Timer::ProgressTimer* LoadTimer() const { return _loadTimer.get(); }
    Zelt::Time::Timer::ProgressTimer* UnloadTimer() const { return _unloadTimer.get(); }

    void Init();
    // One pick-up: Loaded in LoadTime.
    void Load();
    // One put-down: Unloaded in UnloadTime.
    void Unload();
    // Stops walking and both timers and sends what it carries back to the products' pools, so
    // that the figure can go back to its own pool.
    void Dismiss();

private:
    void LoadTimerOnCompleted();
    void UnloadTimerOnCompleted();

    Visitors::Common::VisitorMovement* _movement = nullptr;
    PortableStorage* _storage = nullptr;

    Engine::Event<> _loaded;
    Engine::Event<> _unloaded;
    bool _isInit = false;
    std::unique_ptr<Zelt::Time::Timer::ProgressTimer> _loadTimer;
    std::unique_ptr<Zelt::Time::Timer::ProgressTimer> _unloadTimer;
};

} // namespace Game::GameWorld::Clerks
