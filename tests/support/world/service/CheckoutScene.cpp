/*
 * Loads the checkout scene over a small state made in memory, so that tests can follow visitors,
 * service and money at one checkout. A test may first prepare saved state with OpenPlace and a
 * changed scene file with EditedScene, then passes both to LoadAndInit, which creates the state
 * objects and initialises the checkouts. After that, visitors are spawned and the player is moved
 * by hand, and the results are read from the currency, the place's state and the money creator's
 * children.
 */
#include "support/world/service/CheckoutScene.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/monocache/GlobalUpdate.h"
#include "engine/math/Quaternion.h"
#include "engine/pool/ObjectPool.h"
#include "engine/serialization/SceneFileError.h"
#include "engine/serialization/SceneFiles.h"
#include "engine/serialization/Template.h"
#include "game/GameComponents.h"
#include "monetisation/Purchases.h"
#include "state/BusinessState.h"
#include "state/GameCurrency.h"
#include "state/ServicePlaceState.h"
#include "state/configs/DesignData.h"
#include "state/saving/SavingGame.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/Visitor.h"
#include "world/WorldDataError.h"
#include "world/money/MoneyStack.h"
#include "world/service/ServiceGroup.h"
#include "world/service/ServicePlace.h"

namespace CheckoutTests {

namespace {

// Built once, on the first call, and kept for the whole run, so the returned reference stays
// valid. SmallDesign hands out a copy, which a test can change without affecting the others.
const Game::Core::DesignData& Design() {
    static const Game::Core::DesignData design = [] {
        Game::Core::DesignData data;
        for (int id = 1; id <= 2; ++id) {
            Game::Core::ProductConfig product;
            product.Id = id;
            product.Name = "Product " + std::to_string(id);
            product.SellPrice = 3.0 * id;
            product.IncreaseSellPrice = 1.0;
            product.Prestige = 1;
            product.IncreasePrestige = 1;
            product.Upgradable.UpgradePrice = 10.0;
            product.Upgradable.CoefPrice = 1.2;
            product.Upgradable.StartLevel = 0;
            product.Upgradable.MaximumLevel = 10;
            data.Products.push_back(product);
        }
        data.Shelves.push_back({.Id = 1, .ProductId = 1, .OpenPrice = 0.0, .RequiredPrestige = 0});
        data.Shelves.push_back({.Id = 2, .ProductId = 2, .OpenPrice = 0.0, .RequiredPrestige = 0});
        data.ServicePlaces.push_back({.Id = 1, .OpenPrice = 0.0, .TargetShelfId = 1});
        return data;
    }();
    return design;
}

} // namespace

Game::Core::DesignData CheckoutScene::SmallDesign() { return Design(); }

// Writes a copy of the checkout scene with pieces of its text replaced and returns the copy's path
// for LoadAndInit. Edits apply in order, so a later one sees the text left by those before it.
std::string CheckoutScene::EditedScene(std::initializer_list<std::pair<std::string, std::string>> edits) {
    std::ifstream in(std::string(GROCER_DATA_DIR) + "/Scenes/World/Checkout.json");
    std::stringstream original;
    original << in.rdbuf();
    std::string text = original.str();
    for (const auto& [from, to] : edits) {
        // Only the first occurrence is replaced, so `from` needs enough context to be unique. Text
        // that is not found fails the test, but the remaining edits still run.
        const std::size_t at = text.find(from);
        if (at == std::string::npos) {
            ADD_FAILURE() << "the scene no longer holds " << from;
            continue;
        }
        text.replace(at, from.size(), to);
    }
    // The folder is made on first use and kept for later calls. The file name is fixed, so a
    // second call overwrites the first copy.
    if (!_folder) {
        _folder.emplace();
    }
    const std::string file = (_folder->Path() / "Checkout.json").string();
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(file) << text;
    return file;
}

void CheckoutScene::SetUp() {
    Zelt::RegisterGameComponents();
    scene.CreateNode("Global update").AddComponent<Zelt::MonoCache::GlobalUpdate>();
    saving = &scene.CreateNode("Saving").AddComponent<Game::Core::SavingGame>();
    driver.Step(Frame);
}

void CheckoutScene::TearDown() {
    // Scene components go before the state they follow, as when the scene is unloaded first.
    driver.Scenes().UnloadAll();
    // The state objects go in the reverse of the order in which LoadAndInit creates them.
    purchases.reset();
    business.reset();
    currency.reset();
}

// OpenPlace(50.0) describes checkout 1 as open with 50 lying on its money stack. Nothing is said
// about shelves or other places.
Game::Core::BusinessStateData CheckoutScene::OpenPlace(double moneyOnStack) {
    Game::Core::BusinessStateData data;
    Game::Core::ServicePlaceStateData place;
    place.Id = 1;
    place.IsOpen = true;
    place.MoneyStackValue = Zelt::ScientificNotation::ScientificNotationData(moneyOnStack);
    data.ServicePlaces.Content.push_back(place);
    return data;
}

// The order matters: the scene must be loaded before Get can find its components, and `business`
// must exist before the group is initialised with its service places. An empty `file` means the
// unedited scene, and a `design` set by the test replaces the default one.
void CheckoutScene::LoadAndInit(const Game::Core::BusinessStateData& data, const std::string& file) {
    const std::string path = file.empty() ? std::string(GROCER_DATA_DIR) + "/Scenes/World/Checkout.json" : file;
    Engine::SceneFiles::Load(scene, path);
    Get<Zelt::Time::Timer::TimerTicker>("Timer ticker").SetActive(true);
    currency = std::make_unique<Game::Core::GameCurrency>(Game::Core::GameCurrencyStateData{});
    business = std::make_unique<Game::Core::BusinessState>(design ? *design : Design(), data);
    purchases = std::make_unique<Game::Monetisation::Purchases>(Game::Core::PurchasesStateData{});
    Get<Game::Visitors::Common::GlobalVisitorMovement>("Visitor movement").Init();
    group = &Get<Game::GameWorld::Service::ServiceGroup>("Checkouts");
    place = &Get<Game::GameWorld::Service::ServicePlace>("Checkouts/Checkout 1");
    stack = &Get<Game::GameWorld::Money::MoneyStack>("Checkouts/Checkout 1/Money stack");
    // A scene data error raised during Init is thrown again together with the path, which tells an
    // edited copy from the usual scene. Errors from the load and the lookups above pass through
    // unchanged.
    try {
        group->Init(business->ServicePlaces());
    } catch (const Engine::SceneFileError& error) {
        throw Game::GameWorld::InFile(error, path);
    }
}

// ADD_FAILURE records which path was missing but does not stop the test; the throw does, so
// callers get a reference to a real node.
Engine::Node& CheckoutScene::NodeAt(const std::string& path) {
    Engine::Node* node = scene.Find(path);
    if (node == nullptr) {
        ADD_FAILURE() << "the scene has no node " << path;
        throw std::runtime_error("missing node");
    }
    return *node;
}

Game::Visitors::Common::Visitor& CheckoutScene::SpawnVisitor(Engine::Vector3 position,
                                                             std::initializer_list<int> productIds) {
    // Loaded on the first call, then shared by every visitor spawned afterwards.
    static const std::shared_ptr<const Engine::Template> shopper = Engine::Template::Load("Visitors/Shopper");
    Engine::Node& node = shopper->Instantiate(scene, nullptr, position, Engine::Quaternion::Identity());
    auto* visitor = node.GetComponent<Game::Visitors::Common::Visitor>();
    visitor->Info().ProductsIds.assign(productIds);
    return *visitor;
}

// The player jumps straight to the area's position. No frame is stepped here, so the test has to
// step the driver for the scene to run on with the new position.
void CheckoutScene::MovePlayerTo(const std::string& areaPath) {
    NodeAt("Player").SetPosition(NodeAt(areaPath).Position());
}

void CheckoutScene::MovePlayerAway() { NodeAt("Player").SetPosition({-3.5f, 0.0f, -4.5f}); }

double CheckoutScene::Money() const { return currency->Money().Value(); }

// Place 1 is the only service place in the default design; a replacement design must keep that id
// for this to work.
Game::Core::ServicePlaceState& CheckoutScene::PlaceState() { return *business->ServicePlaces().GetItem(1); }

// Counts the creator's direct children that are switched off themselves: with three children of
// which one is active, the result is 2.
int CheckoutScene::ParkedBundles() {
    int parked = 0;
    Engine::Node& creator = NodeAt("Money creator");
    for (std::size_t i = 0; i < creator.ChildCount(); ++i) {
        parked += creator.Child(i).ActiveSelf() ? 0 : 1;
    }
    return parked;
}

} // namespace CheckoutTests
