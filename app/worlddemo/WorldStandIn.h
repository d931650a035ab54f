#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "state/configs/DesignData.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {
class BusinessState;
class GameCurrency;
class GameInfo;
} // namespace Game::Core
namespace Game::GameWorld {
class ProductsStorageCollection;
class TotalShelves;
class World;
} // namespace Game::GameWorld
namespace Game::GameWorld::Service {
class CashierControlCollection;
class ServiceGroup;
} // namespace Game::GameWorld::Service
namespace Game::GameWorld::Clerks {
class StockClerkControlCollection;
}

namespace WorldDemo {

// What the store's start-up will do for a world scene, until it exists: build the live state from
// the design data and a starting record, bind the scene's products creator, shelves, racks,
// checkouts, cashiers, stock clerks and player to it, and switch the timers on. The state is the whole game's tree,
// held by a GameInfo on a node of its own ("Game state") that the stand-in makes and takes down, so that the scene's
// save scheduler writes it like the game's; the scene's pieces are let go of before the state goes.
class WorldStandIn : public Engine::Component {
public:
    WorldStandIn();
    ~WorldStandIn() override;

    // A new game with this much money, these shelves (beyond those that cost nothing) open and
    // these cashiers hired.
    static Game::Core::WorldStateData NewGame(double money, const std::vector<int>& openShelves = {},
                                              const std::vector<int>& hiredCashiers = {});

    // Designer-set fields, for a scene that places its own stand-in: _openShelves, _hiredCashiers,
    // _hiredStockClerks (ids the scene's game starts with open or hired).
    static void Describe(Engine::Fields<WorldStandIn>& f);
    // Adds the scene's open shelves and hired staff to a starting record.
    void AddDesignerStart(Game::Core::WorldStateData& start) const;

    // Builds and binds: a new game's record (a fresh GUID) with `start` as its world. The design
    // data are read from Engine::Resources (a fault throws DesignDataError). A scene piece whose
    // id matches no record throws Engine::SceneFileError naming `sceneFile`, the node and the
    // field; nothing is left built then and the timers stay off. The scene's save scheduler saves
    // the game through the scene's SaveLoad, when there is one.
    void Build(const std::string& sceneFile, const Game::Core::WorldStateData& start);
    // The same with design data already in memory.
    void Build(const std::string& sceneFile, const Game::Core::WorldStateData& start,
               const Game::Core::DesignData& design);
    bool IsBuilt() const { return _business != nullptr; }

    Game::Core::GameInfo& GameState() const { return *_gameInfo.Get(); }
    Game::Core::BusinessState& Business() const { return *_business; }
    Game::Core::GameCurrency& Currency() const { return *_currency; }

    void OnDestroy() override;

private:
    void Build(const std::string& sceneFile, const Game::Core::WorldStateData& start,
               const Game::Core::DesignData* design);
    // Lets the scene's pieces go, then the state.
    void TearDown();
    // Sets the shelves, the racks and the checkouts up one by one, for a scene without a World.
    void InitPieces();
    // A scene with a World is set up through it, in the store's own order, with every counter
    // serving on its own; false when the scene has none.
    bool InitWorld();
    void DestroyWorld();

    Engine::WeakRef<Game::GameWorld::TotalShelves> _shelves;
    Engine::WeakRef<Game::GameWorld::ProductsStorageCollection> _racks;
    Engine::WeakRef<Game::GameWorld::Service::ServiceGroup> _checkouts;
    Engine::WeakRef<Game::GameWorld::Service::CashierControlCollection> _cashiers;
    Engine::WeakRef<Game::GameWorld::Clerks::StockClerkControlCollection> _stockClerks;
    std::vector<int> _openShelves;
    std::vector<int> _hiredCashiers;
    std::vector<int> _hiredStockClerks;
    // Makes the "Game state" node and loads the record into its GameInfo.
    void BuildState(const Game::Core::WorldStateData& start, const Game::Core::DesignData* design);
    // Takes the "Game state" node down with the tree it holds.
    void ReleaseState();

    Engine::WeakRef<Game::Core::GameInfo> _gameInfo;
    // Parts of the GameInfo's tree, while it is loaded.
    Game::Core::GameCurrency* _currency = nullptr;
    Game::Core::BusinessState* _business = nullptr;
    Engine::WeakRef<Game::GameWorld::World> _world;
};

} // namespace WorldDemo
