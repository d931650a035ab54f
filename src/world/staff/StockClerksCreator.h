#pragma once

#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "world/staff/FigurePools.h"

namespace Game::GameWorld::Clerks {

class StockClerk;

// Places stock clerk figures, each of a template chosen at random, from the object pool.
class StockClerksCreator : public Zelt::Common::SingletonBehaviour<StockClerksCreator> {
public:
    // Designer-set fields: _stockClerkTemplates (template names, e.g. "World/StockClerk"),
    // _parentItems (where the figures walk in the scene; this node without one).
    static void Describe(Engine::Fields<StockClerksCreator>& f);

    // Loads the templates. No template, one that cannot be loaded or one without a StockClerk on
    // its root throws Engine::SceneFileError naming this node and "_stockClerkTemplates".
    void Init();
    bool IsInit() const { return _pools.IsLoaded(); }
    // A clerk at the point's position and rotation, initialised on its first use.
    StockClerk& Create(const Engine::Node& point);
    // Makes parked clerks so that `count` of each template wait.
    void Prewarm(std::size_t count);

    void OnDestroy() override { _pools.Clear(); }

private:
    std::vector<std::string> _stockClerkTemplates;
    Engine::WeakRef<Engine::Node> _parentItems;
    FigurePools _pools;
};

} // namespace Game::GameWorld::Clerks
