#include "worlddemo/WorldStandIn.h"


#include "common/scientific_notation/ScientificNotationData.h"
#include "control/InputControl.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/SceneFileError.h"
#include "state/BusinessState.h"
#include "state/GameCurrency.h"
#include "state/GameInfo.h"
#include "state/StartingSavedData.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "world/service/ServiceGroup.h"
#include "world/WorldDataError.h"
#include "world/player/PlayerMovement.h"
#include "world/products/ProductsCreator.h"
#include "world/shelves/TotalShelves.h"
#include "world/storage/ProductsStorageCollection.h"

namespace WorldDemo {

namespace {

template <typename T>
T* Find(const Engine::Component& self) {
    return self.GetNode().GetScene()->FindFirst<T>(true);
}

} // namespace

WorldStandIn::WorldStandIn() = default;

WorldStandIn::~WorldStandIn() = default;

Game::Core::WorldStateData WorldStandIn::NewGame(double money, const std::vector<int>& openShelves) {
    Game::Core::WorldStateData data;
    data.Currency.Money = Zelt::ScientificNotation::ScientificNotationData(money);
    for (int id : openShelves) {
        Game::Core::ShelfStateData shelf;
        shelf.Id = id;
        shelf.IsOpen = true;
        data.Business.Shelves.Content.push_back(shelf);
    }
    return data;
}

void WorldStandIn::BuildState(const Game::Core::WorldStateData& start) {
    Game::Core::GameInfoStateData record = Game::Core::StartingSavedData().GetData();
    record.World = start;
    Engine::Node& node = GetNode().GetScene()->CreateNode("Game state");
    auto& gameInfo = node.AddComponent<Game::Core::GameInfo>();
    _gameInfo = &gameInfo;
    try {
        gameInfo.Init(record);
    } catch (...) {
        ReleaseState();
        throw;
    }
    _currency = &gameInfo.World().Currency();
    _business = &gameInfo.World().Business();
}

void WorldStandIn::ReleaseState() {
    _business = nullptr;
    _currency = nullptr;
    if (Game::Core::GameInfo* gameInfo = _gameInfo.Get()) {
        Engine::DestroyImmediate(gameInfo->GetNode());
    }
    _gameInfo.Reset();
}

void WorldStandIn::Build(const std::string& sceneFile, const Game::Core::WorldStateData& start) {
    TearDown();
    BuildState(start);
    try {
        if (auto* creator = Find<Game::GameWorld::ProductsCreator>(*this)) {
            creator->Init(_business->Products());
        }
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
    } catch (const Engine::SceneFileError& error) {
        TearDown();
        throw Game::GameWorld::InFile(error, sceneFile);
    }
    if (auto* visitorMovement = Find<Game::Visitors::Common::GlobalVisitorMovement>(*this)) {
        visitorMovement->Init();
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

void WorldStandIn::OnDestroy() { TearDown(); }

void WorldStandIn::TearDown() {
    if (_business == nullptr) {
        ReleaseState();
        return;
    }
    // A piece already gone has let go of the state itself.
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
