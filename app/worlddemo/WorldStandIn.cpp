#include "worlddemo/WorldStandIn.h"

#include <utility>

#include "common/scientific_notation/ScientificNotationData.h"
#include "control/InputControl.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/SceneFileError.h"
#include "state/BusinessState.h"
#include "state/GameCurrency.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "engine/serialization/Fields.h"
#include "world/service/CashierControlCollection.h"
#include "world/service/ServiceGroup.h"
#include "world/staff/StockClerkControlCollection.h"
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

void WorldStandIn::Describe(Engine::Fields<WorldStandIn>& f) {
    f.Field("_openShelves", &WorldStandIn::_openShelves);
    f.Field("_hiredCashiers", &WorldStandIn::_hiredCashiers);
    f.Field("_hiredStockClerks", &WorldStandIn::_hiredStockClerks);
}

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

void WorldStandIn::Build(const std::string& sceneFile, const Game::Core::WorldStateData& start) {
    Build(sceneFile, start, Game::Core::DesignData::Load());
}

void WorldStandIn::Build(const std::string& sceneFile, const Game::Core::WorldStateData& start,
                         Game::Core::DesignData design) {
    TearDown();
    _design = std::move(design);
    _currency = std::make_unique<Game::Core::GameCurrency>(start.Currency);
    _business = std::make_unique<Game::Core::BusinessState>(_design, start.Business);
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
        _cashiers = Find<Game::GameWorld::Service::CashierControlCollection>(*this);
        if (auto* cashiers = _cashiers.Get()) {
            cashiers->Init(_business->Cashiers());
        }
    } catch (const Engine::SceneFileError& error) {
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

void WorldStandIn::OnDestroy() { TearDown(); }

void WorldStandIn::TearDown() {
    if (_business == nullptr) {
        return;
    }
    // A piece already gone has let go of the state itself.
    if (auto* clerks = _stockClerks.Get()) {
        clerks->Destroy();
    }
    if (auto* cashiers = _cashiers.Get()) {
        cashiers->Destroy();
    }
    if (auto* shelves = _shelves.Get()) {
        shelves->Destroy();
    }
    if (auto* racks = _racks.Get()) {
        racks->Destroy();
    }
    if (auto* checkouts = _checkouts.Get()) {
        checkouts->Destroy();
    }
    _business.reset();
    _currency.reset();
}

} // namespace WorldDemo
