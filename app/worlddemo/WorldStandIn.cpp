/*
 * Builds the live game state for a world scene, hands the scene's pieces their parts of it, and
 * undoes both. Build first clears whatever an earlier build left, then puts a state tree on its
 * own node, then binds the pieces, either through the scene's World or one at a time when there is
 * none. The borrowed pointer to the business part doubles as the mark that a state is loaded, and
 * teardown reads it to decide whether pieces still have to be released.
 */
#include "worlddemo/WorldStandIn.h"

#include "common/scientific_notation/ScientificNotationData.h"
#include "control/InputControl.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/SceneFileError.h"
#include "state/BusinessState.h"
#include "state/GameCurrency.h"
#include "state/GameInfo.h"
#include "state/StartingSavedData.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "world/World.h"
#include "world/WorldDataError.h"
#include "world/player/PlayerMovement.h"
#include "world/products/ProductsCreator.h"
#include "world/service/CashierControlCollection.h"
#include "world/service/CheckoutCounter.h"
#include "world/service/ServiceGroup.h"
#include "world/shelves/TotalShelves.h"
#include "world/staff/StockClerkControlCollection.h"
#include "world/storage/ProductsStorageCollection.h"

namespace WorldDemo {

namespace {

// Gives null when the scene lacks such a component; the callers take that as an optional piece and
// skip its step.
template <typename T>
T* Find(const Engine::Component& self) {
    return self.GetNode().GetScene()->FindFirst<T>(true);
}

// Goes through the scene root by root, so the result follows root order. The pointers are borrowed
// from the scene, and the list is empty when nothing matches.
template <typename T>
std::vector<T*> FindAll(const Engine::Component& self) {
    std::vector<T*> found;
    const Engine::Scene& scene = *self.GetNode().GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        for (T* t : scene.Root(i).GetComponentsInChildren<T>()) {
            found.push_back(t);
        }
    }
    return found;
}

} // namespace

WorldStandIn::WorldStandIn() = default;

WorldStandIn::~WorldStandIn() = default;

// Ids go in as given, without a check for unknown or repeated ones. NewGame(200, {2}, {1}) gives
// money 200, one open shelf record with Id 2 and one hired cashier record with Id 1.
Game::Core::WorldStateData WorldStandIn::NewGame(double money, const std::vector<int>& openShelves,
                                                 const std::vector<int>& hiredCashiers) {
    Game::Core::WorldStateData data;
    data.Currency.Money = Zelt::ScientificNotation::ScientificNotationData(money);
    for (int id : openShelves) {
        Game::Core::ShelfStateData shelf;
        shelf.Id = id;
        shelf.IsOpen = true;
        data.Business.Shelves.Content.push_back(shelf);
    }
    for (int id : hiredCashiers) {
        data.Business.Cashiers.Content.push_back({.Id = id, .IsHire = true});
    }
    return data;
}

// The strings are the keys a scene's data is matched by, so renaming one also means changing the
// scenes that set it.
void WorldStandIn::Describe(Engine::Fields<WorldStandIn>& f) {
    f.Field("_openShelves", &WorldStandIn::_openShelves);
    f.Field("_hiredCashiers", &WorldStandIn::_hiredCashiers);
    f.Field("_hiredStockClerks", &WorldStandIn::_hiredStockClerks);
}

// Appends without looking at what `start` already holds: an id listed in both places ends up with
// two records. Call it before Build, which copies `start` and does not add these lists itself.
void WorldStandIn::AddDesignerStart(Game::Core::WorldStateData& start) const {
    for (int id : _openShelves) {
        start.Business.Shelves.Content.push_back({.Id = id, .IsOpen = true});
    }
    for (int id : _hiredCashiers) {
        start.Business.Cashiers.Content.push_back({.Id = id, .IsHire = true});
    }
    for (int id : _hiredStockClerks) {
        start.Business.StockClerks.Content.push_back({.Id = id, .IsHire = true});
    }
}

void WorldStandIn::BuildState(const Game::Core::WorldStateData& start, const Game::Core::DesignData* design) {
    Game::Core::GameInfoStateData record = Game::Core::StartingSavedData().GetData();
    // Only the world part is replaced; the rest of the record keeps its starting values.
    record.World = start;
    Engine::Node& node = GetNode().GetScene()->CreateNode("Game state");
    auto& gameInfo = node.AddComponent<Game::Core::GameInfo>();
    // Stored before Init, so that the handler below can find the node and take it down when Init
    // throws.
    _gameInfo = &gameInfo;
    try {
        if (design != nullptr) {
            gameInfo.Init(record, *design);
        } else {
            gameInfo.Init(record);
        }
    } catch (...) {
        ReleaseState();
        throw;
    }
    // Borrowed from the tree and set only once Init has succeeded, so IsBuilt stays false after a
    // failed load.
    _currency = &gameInfo.World().Currency();
    _business = &gameInfo.World().Business();
}

void WorldStandIn::ReleaseState() {
    // Cleared before the node goes, since both point into the tree it holds.
    _business = nullptr;
    _currency = nullptr;
    // The weak reference is empty when the node has already gone, for instance with its scene, and
    // then there is nothing to destroy.
    if (Game::Core::GameInfo* gameInfo = _gameInfo.Get()) {
        Engine::DestroyImmediate(gameInfo->GetNode());
    }
    _gameInfo.Reset();
}

void WorldStandIn::Build(const std::string& sceneFile, const Game::Core::WorldStateData& start) {
    Build(sceneFile, start, nullptr);
}

void WorldStandIn::Build(const std::string& sceneFile, const Game::Core::WorldStateData& start,
                         const Game::Core::DesignData& design) {
    Build(sceneFile, start, &design);
}

void WorldStandIn::Build(const std::string& sceneFile, const Game::Core::WorldStateData& start,
                         const Game::Core::DesignData* design) {
    TearDown();
    BuildState(start, design);
    try {
        if (auto* creator = Find<Game::GameWorld::ProductsCreator>(*this)) {
            creator->Init(_business->Products());
        }
        // A world sets its cashiers up itself; loose pieces get theirs here.
        if (!InitWorld()) {
            InitPieces();
            // Assigned only for loose pieces, so that cashiers set up by a World are left to that
            // World's own Destroy.
            _cashiers = Find<Game::GameWorld::Service::CashierControlCollection>(*this);
            if (auto* cashiers = _cashiers.Get()) {
                cashiers->Init(_business->Cashiers());
            }
        }
    } catch (const Engine::SceneFileError& error) {
        // Some pieces may be bound by now, so they are released before the error goes on with the
        // scene file's name added.
        TearDown();
        throw Game::GameWorld::InFile(error, sceneFile);
    }
    if (auto* visitorMovement = Find<Game::Visitors::Common::GlobalVisitorMovement>(*this)) {
        visitorMovement->Init();
    }
    // The clerks start walking at once, so the movement registry goes first.
    try {
        _stockClerks = Find<Game::GameWorld::Clerks::StockClerkControlCollection>(*this);
        if (auto* clerks = _stockClerks.Get()) {
            clerks->Init(_business->StockClerks());
        }
    } catch (const Engine::SceneFileError& error) {
        TearDown();
        throw Game::GameWorld::InFile(error, sceneFile);
    }
    auto* movement = Find<Game::GameWorld::PlayerMovement>(*this);
    auto* input = Find<Zelt::Control::InputControl>(*this);
    if (movement != nullptr && input != nullptr) {
        movement->Init(*input);
    }
    if (auto* ticker = Zelt::Time::Timer::TimerTicker::Instance()) {
        ticker->SetActive(true);
    }
}

void WorldStandIn::InitPieces() {
    // References are stored before the Init calls, so that TearDown still reaches a piece whose
    // Init throws halfway.
    _shelves = Find<Game::GameWorld::TotalShelves>(*this);
    _racks = Find<Game::GameWorld::ProductsStorageCollection>(*this);
    if (auto* shelves = _shelves.Get()) {
        shelves->Init(_business->Shelves());
    }
    if (auto* racks = _racks.Get()) {
        racks->Init(_business->Products());
    }
    _checkouts = Find<Game::GameWorld::Service::ServiceGroup>(*this);
    if (auto* checkouts = _checkouts.Get()) {
        checkouts->Init(_business->ServicePlaces());
    }
}

// False sends Build on to InitPieces. True means the World was initialised, whether or not the
// counters had to be switched on here.
bool WorldStandIn::InitWorld() {
    _world = Find<Game::GameWorld::World>(*this);
    Game::GameWorld::World* world = _world.Get();
    if (world == nullptr) {
        return false;
    }
    world->Init();
    // A store without cashier controls has every open counter serve as if the player stood there.
    if (world->GetCashierControlCollection() != nullptr) {
        return true;
    }
    for (auto* counter : FindAll<Game::GameWorld::Service::CheckoutCounter>(*this)) {
        counter->SetAlwaysSelected(true);
    }
    return true;
}

void WorldStandIn::DestroyWorld() {
    if (auto* world = _world.Get()) {
        world->Destroy();
    }
    _world.Reset();
}

void WorldStandIn::OnDestroy() { TearDown(); }

void WorldStandIn::TearDown() {
    // Without a loaded state no piece is bound, so a repeated call, such as OnDestroy after a
    // failed Build, does not destroy pieces twice.
    if (_business == nullptr) {
        ReleaseState();
        return;
    }
    // A piece already gone has let go of the state itself.
    if (auto* clerks = _stockClerks.Get()) {
        clerks->Destroy();
    }
    if (auto* cashiers = _cashiers.Get()) {
        cashiers->Destroy();
    }
    DestroyWorld();
    if (auto* shelves = _shelves.Get()) {
        shelves->Destroy();
    }
    if (auto* racks = _racks.Get()) {
        racks->Destroy();
    }
    if (auto* checkouts = _checkouts.Get()) {
        checkouts->Destroy();
    }
    ReleaseState();
}

} // namespace WorldDemo
