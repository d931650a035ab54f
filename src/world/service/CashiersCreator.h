#pragma once

#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "world/staff/FigurePools.h"

class Cashier;

namespace Game::GameWorld::Service {

// Places cashier figures, each of a template chosen at random, from the object pool.
class CashiersCreator : public Zelt::Common::SingletonBehaviour<CashiersCreator> {
public:
    // Designer-set fields: _cashierTemplates (template names, e.g. "World/Cashier"), _parentItems
    // (where the figures stand in the scene; this node without one).
    static void Describe(Engine::Fields<CashiersCreator>& f);

    // Loads the templates. No template, one that cannot be loaded or one without a Cashier on
    // its root throws Engine::SceneFileError naming this node and "_cashierTemplates".
    void Init();
    bool IsInit() const { return _pools.IsLoaded(); }
    // A cashier at the point's position and rotation (Init first if it has not run).
    Cashier& Create(const Engine::Node& point);

    void OnDestroy() override { _pools.Clear(); }

private:
    std::vector<std::string> _cashierTemplates;
    Engine::WeakRef<Engine::Node> _parentItems;
    FigurePools _pools;
};

} // namespace Game::GameWorld::Service
