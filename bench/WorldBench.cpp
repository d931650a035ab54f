/*
 * Builds a whole store in code, runs it frame by frame without a display, and measures the time
 * and allocations of one frame. The StoreWorld constructor turns the design data into a start
 * state, builds the scene nodes around it and sends the first visitors. From then on visitors
 * circulate: SendWaiting gives one a product and hands it to the service group, the group's
 * VisitorLeft event puts it back in _waiting, and the next SendWaiting sends it off again.
 * StoreWorldFrame warms this loop up, then times Step and reports throughput from the difference
 * in the served count.
 */
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "core/GameComponents.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavFloor.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/pool/ObjectPool.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldAccess.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/serialization/Template.h"
#include "monetisation/Purchases.h"
#include "state/BusinessState.h"
#include "state/GameCurrency.h"
#include "state/ShelfState.h"
#include "state/StockClerkState.h"
#include "state/configs/DesignData.h"
#include "state/data/WorldStateData.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorInfo.h"
#include "world/money/MoneyEntityCreator.h"
#include "world/player/PortableStorage.h"
#include "world/products/Product.h"
#include "world/products/ProductsCreator.h"
#include "world/service/CashierControl.h"
#include "world/service/CashierControlCollection.h"
#include "world/service/CashiersCreator.h"
#include "world/service/ServiceGroup.h"
#include "world/service/ServicePlace.h"
#include "world/shelves/ProductPlace.h"
#include "world/shelves/ProductPlaceGroup.h"
#include "world/shelves/ProductsShelf.h"
#include "world/shelves/TotalShelves.h"
#include "world/staff/StockClerk.h"
#include "world/staff/StockClerkControl.h"
#include "world/staff/StockClerkControlCollection.h"
#include "world/staff/StockClerksCreator.h"
#include "world/storage/ProductsStorage.h"
#include "world/storage/ProductsStorageCollection.h"

namespace {

using Engine::FieldAccess;
using Game::Visitors::Common::Visitor;

// Simulated seconds per frame. The served/s counter uses it too, so that rate stays right if the
// step length changes.
constexpr double Frame = 1.0 / 60.0;
// These counts index straight into the design data's lists, so the data must hold at least 12
// shelves, 8 products, 4 service places and 4 cashiers.
constexpr int Shelves = 12;
constexpr int Racks = 8;
constexpr int Checkouts = 4;
constexpr int Visitors = 40;
// Used both for the slots MakeShelf creates and for the starting ProductsCount, so the saved state
// and the physical places agree that a shelf begins full.
constexpr int PlacesPerShelf = 4;

const char* const ProductLooks[] = {"World/Products/Apples", "World/Products/Bread",  "World/Products/Milk",
                                    "World/Products/Cheese", "World/Products/Coffee", "World/Products/Chocolate",
                                    "World/Products/Wine",   "World/Products/Salmon"};
const char* const VisitorLooks[] = {"Visitors/Shopper", "Visitors/TallShopper", "Visitors/Granny", "Visitors/Kid"};

// Reference fields are given as the target node's path, worked out at the time of the call. The
// target must therefore already have its final name and parent; BuildCheckouts, for instance,
// renames its places before it refers to them.
void SetRef(Engine::Component& component, const char* field, const Engine::Node& target) {
    FieldAccess::Set(component, field, Engine::FieldCodec::PathOf(target));
}
void SetRefs(Engine::Component& component, const char* field, const std::vector<const Engine::Node*>& targets) {
    std::vector<Engine::DataValue> paths;
    for (const Engine::Node* target : targets) {
        paths.emplace_back(Engine::FieldCodec::PathOf(*target));
    }
    FieldAccess::Set(component, field, Engine::DataValue::Array(std::move(paths)));
}

// The checkout of data/Scenes/World/Checkout.json (approach area, queue of four, counter with
// its cashier control, money stack) as a template, so that the store can have four of it.
std::shared_ptr<const Engine::Template> CheckoutTemplate() {
    // Looks through the scene's top-level nodes for "Checkouts" and makes the template from that
    // node's first child alone. The result is null when no node has that name, and BuildCheckouts
    // uses it without a check, so the scene file has to keep this structure.
    const std::string file = Engine::Resources::Root() + "/Scenes/World/Checkout.json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const Engine::DataValue scene = Engine::DataValue::Parse(text.str());
    for (const Engine::DataValue& node : scene.Find("nodes")->Items()) {
        if (node.Find("name")->AsString() == "Checkouts") {
            return std::make_shared<Engine::Template>("Checkout", file, (*node.Find("children"))[0]);
        }
    }
    return nullptr;
}

// The world of the checkout and stock clerk scenes scaled up, with the shipped design data: the
// twelve shelves open, the eight racks with their clerks hired, and four checkouts with their
// cashiers hired. Forty visitors keep coming back: each is sent to the checkouts with a product
// it takes off a shelf, so the clerks keep restocking; served, it is sent again.
class StoreWorld {
public:
    // The order matters: the design data comes before the state built from it, and the state
    // before the collections that are initialised with it. Clerks refer to racks and shelves, so
    // they follow both. Visitors come last because BuildVisitors sends them off at once, which
    // needs stocked shelves and a working service group. The fixed seed makes the random shelf
    // choices start from the same point for every world.
    StoreWorld() {
        Engine::Random::Shared().Seed(5);
        Zelt::RegisterGameComponents();
        _design = Game::Core::DesignData::Load();
        Game::Core::WorldStateData start;
        // Full shelves at the start: each place has held a product once, as in a store that has
        // been open a while (the first product on a place makes room in its node's child list).
        for (const auto& shelf : _design.Shelves) {
            start.Business.Shelves.Content.push_back(
                {.Id = shelf.Id, .IsOpen = true, .FillOpenPrice = 0.0, .ProductsCount = PlacesPerShelf});
        }
        for (const auto& place : _design.ServicePlaces) {
            Game::Core::ServicePlaceStateData data;
            data.Id = place.Id;
            data.IsOpen = true;
            start.Business.ServicePlaces.Content.push_back(data);
        }
        for (const auto& cashier : _design.Cashiers) {
            start.Business.Cashiers.Content.push_back({.Id = cashier.Id, .IsHire = true});
        }
        for (const auto& clerk : _design.StockClerks) {
            start.Business.StockClerks.Content.push_back({.Id = clerk.Id, .IsHire = true});
        }
        // The class doesn't touch _currency or _purchases again after this; the members own the
        // two objects and keep them alive as long as the world.
        _currency = std::make_unique<Game::Core::GameCurrency>(start.Currency);
        _business = std::make_unique<Game::Core::BusinessState>(_design, start.Business);
        _purchases = std::make_unique<Game::Monetisation::Purchases>(Game::Core::PurchasesStateData{});

        Engine::Node& ticker = _scene.CreateNode("Ticker");
        ticker.AddComponent<Zelt::Time::Timer::TimerTicker>(0.0f).SetActive(true);
        Engine::Node& floor = _scene.CreateNode("Floor");
        // The slab is 0.1 thick and centred at -0.05, which puts its top at y = 0, the height the
        // furniture stands on. Its 44 units reach 22 either way from the centre, enough for the
        // outermost rack at x = 17.5 and the checkouts at z = -14.
        floor.SetPosition({0.0f, -0.05f, 0.0f});
        floor.SetLocalScale({44.0f, 0.1f, 44.0f});
        floor.AddComponent<Engine::NavFloor>();
        BuildMovement();
        BuildProducts();
        BuildShelves();
        BuildRacks();
        BuildCheckouts();
        BuildClerks();
        _scene.Find("World/Visitor movement")->GetComponent<Game::Visitors::Common::GlobalVisitorMovement>()->Init();
        // Has to run before WarmClerksHands, which reaches the figures through the controls of
        // this collection.
        _clerks->Init(_business->StockClerks());
        WarmClerksHands();
        BuildVisitors();
    }

    ~StoreWorld() {
        // The handler captures this and the group belongs to the scene, so it is removed while
        // both still exist. Unloading then happens in the destructor's body, before any member is
        // destroyed, so the components go while the business state they were initialised with is
        // still there.
        _group->VisitorLeft().Remove(_leftHandle);
        _driver.Scenes().UnloadAll();
    }

    // One frame: logic, navigation and physics, then the served visitors sent again.
    void Step() {
        // The VisitorLeft handler only queues the visitor. Sending it again waits until the
        // driver's step is over, so the service group isn't given a visitor from inside its own
        // event.
        _driver.Step(Frame);
        SendWaiting();
    }

    // Counts from construction, warm-up included; callers who want a rate must subtract an earlier
    // reading.
    long long Served() const { return _served; }
    // Adds up the counters in the shelves' state rather than counting product nodes in the scene.
    int OnShelves() const {
        int count = 0;
        for (const auto& shelf : *_shelves) {
            count += shelf->State().ProductsCounter().Current().Value();
        }
        return count;
    }

private:
    void BuildMovement() {
        Engine::Node& movement = World().CreateChild("Visitor movement");
        // The node stays inactive until both group references are set, so the component first
        // becomes active with its fields complete. The money creator, the cashiers and the clerks
        // are built the same way.
        movement.SetActive(false);
        movement.CreateChild("First").AddComponent<Game::Visitors::Common::GlobalVisitorMovementGroup>();
        movement.CreateChild("Second").AddComponent<Game::Visitors::Common::GlobalVisitorMovementGroup>();
        auto& global = movement.AddComponent<Game::Visitors::Common::GlobalVisitorMovement>();
        SetRef(global, "_firstGroup", *movement.FindChild("First"));
        SetRef(global, "_secondGroup", *movement.FindChild("Second"));
        movement.SetActive(true);
    }

    void BuildProducts() {
        Engine::Node& node = World().CreateChild("Products");
        auto& creator = node.AddComponent<Game::GameWorld::ProductsCreator>();
        std::vector<Engine::DataValue> looks(std::begin(ProductLooks), std::end(ProductLooks));
        FieldAccess::Set(creator, "_productTemplates", Engine::DataValue::Array(std::move(looks)));
        creator.Init(_business->Products());
        creator.Prewarm(12);
        Engine::Node& money = World().CreateChild("Money creator");
        money.SetActive(false);
        auto& moneyCreator = money.AddComponent<Game::GameWorld::Money::MoneyEntityCreator>();
        FieldAccess::Set(moneyCreator, "_moneyEntityTemplate", "World/MoneyBundle");
        // 60 bundles for each checkout, 240 in all, set before the node is activated.
        FieldAccess::Set(moneyCreator, "_prewarmCount", 60 * Checkouts);
        money.SetActive(true);
    }

    // Two rows of six shelves at the back, in the design data's order.
    void BuildShelves() {
        Engine::Node& node = World().CreateChild("Shelves");
        _shelves = &node.AddComponent<Game::GameWorld::TotalShelves>();
        std::vector<const Engine::Node*> shelves;
        for (int i = 0; i < Shelves; ++i) {
            // The remainder picks the column and the quotient the row: shelf 8 is in column 2 of
            // row 1, so it stands at x = -15 + 12 = -3 and z = 6 + 7 = 13.
            const Engine::Vector3 at{-15.0f + 6.0f * static_cast<float>(i % 6), 0.0f,
                                     6.0f + 7.0f * static_cast<float>(i / 6)};
            shelves.push_back(&MakeShelf(node, _design.Shelves[static_cast<std::size_t>(i)].Id, at));
        }
        SetRefs(*_shelves, "_shelves", shelves);
        _shelves->Init(_business->Shelves());
    }

    Engine::Node& MakeShelf(Engine::Node& parent, int id, Engine::Vector3 at) {
        Engine::Node& node = parent.CreateChild("Shelf " + std::to_string(id));
        node.SetPosition(at);
        // The scaled body is a child of its own, so its scale doesn't stretch the places or move
        // the unload point, which hang from the unscaled shelf node.
        Engine::Node& body = node.CreateChild("Body");
        body.SetLocalPosition({0.0f, 0.5f, 0.0f});
        body.SetLocalScale({2.0f, 1.0f, 0.8f});
        body.AddComponent<Engine::NavObstacle>();
        Engine::Node& places = node.CreateChild("Places");
        std::vector<const Engine::Node*> slots;
        for (int k = 0; k < PlacesPerShelf; ++k) {
            Engine::Node& slot = places.CreateChild("Place " + std::to_string(k));
            // The four slots lie at x = -0.69, -0.23, 0.23 and 0.69, centred on the shelf, and at
            // 1.02 they sit just above the body's top at 1.0.
            slot.SetLocalPosition({-0.69f + 0.46f * static_cast<float>(k), 1.02f, 0.0f});
            slot.AddComponent<Game::GameWorld::ProductPlace>();
            slots.push_back(&slot);
        }
        auto& group = places.AddComponent<Game::GameWorld::ProductPlaceGroup>();
        SetRefs(group, "_places", slots);
        // The body is 0.8 deep, so its front is at z = -0.4 and this point is 0.6 clear of it. It
        // must stay outside the obstacle for a clerk to be able to stand there.
        node.CreateChild("Unload point").SetLocalPosition({0.0f, 0.0f, -1.0f});
        auto& shelf = node.AddComponent<Game::GameWorld::ProductsShelf>();
        FieldAccess::Set(shelf, "_id", id);
        SetRef(shelf, "_placeGroup", places);
        SetRef(shelf, "_staffUnloadPoint", *node.FindChild("Unload point"));
        return node;
    }

    // A row of racks between the shelves and the checkouts, one per product.
    void BuildRacks() {
        Engine::Node& node = World().CreateChild("Racks");
        auto& racks = node.AddComponent<Game::GameWorld::ProductsStorageCollection>();
        std::vector<const Engine::Node*> list;
        for (int i = 0; i < Racks; ++i) {
            Engine::Node& rack = node.CreateChild("Rack " + std::to_string(i + 1));
            // Racks run from x = -17.5 to 17.5. With bodies 0.9 wide there is a gap of 4.1 between
            // neighbours, and the load point, 1.0 from the centre, lies in that gap 0.55 from the
            // rack's side.
            rack.SetPosition({-17.5f + 5.0f * static_cast<float>(i), 0.0f, -1.0f});
            Engine::Node& body = rack.CreateChild("Body");
            body.SetLocalPosition({0.0f, 0.6f, 0.0f});
            body.SetLocalScale({0.9f, 1.2f, 1.8f});
            body.AddComponent<Engine::NavObstacle>();
            rack.CreateChild("Load point").SetLocalPosition({1.0f, 0.0f, 0.0f});
            auto& storage = rack.AddComponent<Game::GameWorld::ProductsStorage>();
            // A rack takes the id of the product at the same position in the design data.
            FieldAccess::Set(storage, "_id", _design.Products[static_cast<std::size_t>(i)].Id);
            SetRef(storage, "_staffLoadPoint", *rack.FindChild("Load point"));
            list.push_back(&rack);
        }
        SetRefs(racks, "_productsStorages", list);
        racks.Init(_business->Products());
        _racks = &racks;
    }

    // Four checkouts at the front, each with its cashier.
    void BuildCheckouts() {
        // The template is needed only while the copies are made, so a local owner is enough.
        const std::shared_ptr<const Engine::Template> checkout = CheckoutTemplate();
        Engine::Node& node = World().CreateChild("Checkouts");
        Engine::Node& cashiersNode = World().CreateChild("Cashiers");
        cashiersNode.SetActive(false);
        auto& cashiersCreator = cashiersNode.AddComponent<Game::GameWorld::Service::CashiersCreator>();
        FieldAccess::Set(cashiersCreator, "_cashierTemplates",
                         Engine::DataValue::Array({"World/Cashier", "World/Cashier2"}));
        auto& cashiers = cashiersNode.AddComponent<Game::GameWorld::Service::CashierControlCollection>();
        std::vector<const Engine::Node*> places;
        std::vector<const Engine::Node*> controls;
        for (int i = 0; i < Checkouts; ++i) {
            const int id = _design.ServicePlaces[static_cast<std::size_t>(i)].Id;
            // The copies start inactive so that name, position and ids can be set first. They are
            // switched on only after the group and the cashier collection have their references,
            // and the two Init calls follow that.
            Engine::Node& place = checkout->InstantiateInactive(_scene, &node);
            place.SetName("Checkout " + std::to_string(id));
            place.SetPosition({-15.0f + 10.0f * static_cast<float>(i), 0.0f, -14.0f});
            FieldAccess::Set(*place.GetComponent<Game::GameWorld::Service::ServicePlace>(), "_id", id);
            Engine::Node& control = *place.FindChild("Counter")->FindChild("Cashier control");
            // Cashiers and service places are paired by position in their design lists: the
            // cashier at index i works at the checkout at index i.
            FieldAccess::Set(*control.GetComponent<Game::GameWorld::Service::CashierControl>(), "_id",
                             _design.Cashiers[static_cast<std::size_t>(i)].Id);
            places.push_back(&place);
            controls.push_back(&control);
        }
        _group = &node.AddComponent<Game::GameWorld::Service::ServiceGroup>();
        SetRefs(*_group, "_servicePlaces", places);
        SetRefs(cashiers, "_cashierControls", controls);
        for (const Engine::Node* place : places) {
            // The list holds const pointers because SetRefs takes them that way. The nodes
            // themselves were created non-const, so casting the const away is valid.
            const_cast<Engine::Node*>(place)->SetActive(true);
        }
        cashiersNode.SetActive(true);
        _group->Init(_business->ServicePlaces());
        cashiers.Init(_business->Cashiers());
    }

    void BuildClerks() {
        Engine::Node& node = World().CreateChild("Stock clerks");
        node.SetActive(false);
        auto& creator = node.AddComponent<Game::GameWorld::Clerks::StockClerksCreator>();
        FieldAccess::Set(creator, "_stockClerkTemplates",
                         Engine::DataValue::Array({"World/StockClerk", "World/StockClerk2"}));
        _clerks = &node.AddComponent<Game::GameWorld::Clerks::StockClerkControlCollection>();
        // Needs _racks and _shelves, which BuildRacks and BuildShelves fill in; calling this
        // earlier would dereference null.
        SetRef(*_clerks, "_storageCollection", _racks->GetNode());
        SetRef(*_clerks, "_shelfCollection", _shelves->GetNode());
        FieldAccess::Set(*_clerks, "_stockClerkControlTemplate", "World/StockClerkControl");
        node.SetActive(true);
    }

    // Each clerk once holds a full stack, as after the first rounds of a store open a while: the
    // first time a figure's hands hold a second and a third product, its hands node makes room in
    // its child list (the engine's Node::SetParent), once per figure.
    void WarmClerksHands() {
        // The instance is the creator set up in BuildProducts, so that must have run. Each clerk
        // is loaded with the product it is assigned to, up to MaxProducts, and then emptied until
        // TryGetProduct returns false, so the run begins with empty hands.
        auto* creator = Game::GameWorld::ProductsCreator::Instance();
        for (int i = 0; i < _clerks->Count(); ++i) {
            Game::GameWorld::Clerks::StockClerkControl& control = _clerks->At(i);
            Game::GameWorld::PortableStorage& hands = *control.Clerk()->Storage();
            for (int k = 0; k < Game::GameWorld::PortableStorage::MaxProducts; ++k) {
                hands.AddProduct(*creator->Create(control.State()->ProductState().Id()));
            }
            Game::GameWorld::Product* product = nullptr;
            while (hands.TryGetProduct(product)) {
                product->Destroy();
            }
        }
    }

    void BuildVisitors() {
        Engine::Node& holder = World().CreateChild("Visitor pools");
        for (const char* look : VisitorLooks) {
            _pools.push_back(std::make_unique<Engine::ObjectPool>(Engine::Template::Load(look), holder));
        }
        // Registered before the first SendWaiting, so no departure can be missed. Without this
        // handler a served visitor would not be sent again and the store would run empty.
        _leftHandle = _group->VisitorLeft().Add([this](Visitor& visitor) {
            _waiting.push_back(&visitor);
            ++_served;
        });
        // A visitor is either in this list or with the service group, so the list holds at most 40
        // entries. Reserving that many up front means the handler's push_back doesn't allocate
        // during the timed loop.
        _waiting.reserve(Visitors);
        for (int i = 0; i < Visitors; ++i) {
            Engine::ObjectPool& pool = *_pools[static_cast<std::size_t>(i) % _pools.size()];
            // The visitors start in a line from x = -16 to 15.2 at z = -4, between the racks and
            // the checkouts. Looks are dealt out in turn, ten visitors to each of the four pools.
            const Engine::Vector3 at{-16.0f + 0.8f * static_cast<float>(i), 0.0f, -4.0f};
            _waiting.push_back(pool.Take(at, Engine::Quaternion::Identity()).GetComponent<Visitor>());
        }
        SendWaiting();
    }

    // Each waiting visitor takes a product off a shelf and goes to pay, while the checkouts have
    // room; the others wait for the next frame.
    void SendWaiting() {
        // Compacts the list in place. The write index can't pass the read position, so no unread
        // entry is overwritten, and those who stay keep their order. If the first of A, B, C is
        // sent, B and C move to slots 0 and 1 and the list shrinks to 2. The handler appends to
        // this same vector, so VisitorLeft must not fire while the loop runs.
        std::size_t kept = 0;
        for (Visitor* visitor : _waiting) {
            // The order of the tests matters. Asking IsBusy first avoids taking products off the
            // shelves while the checkouts are full, and the product is taken before joining
            // because that is what fills in the visitor's ProductsIds.
            if (_group->IsBusy() || !TakeProduct(*visitor) || !_group->TryAddVisitor(*visitor)) {
                _waiting[kept++] = visitor;
            }
        }
        _waiting.resize(kept);
    }

    bool TakeProduct(Visitor& visitor) {
        // Starts at a random shelf and goes round once, so demand is spread and a single empty
        // shelf doesn't stop a visitor. With 12 shelves and a start of 10 the order is 10, 11, 0,
        // 1 and so on up to 9. The result is false only when no shelf gave a product.
        const int first = Engine::Random::Shared().Range(0, _shelves->Count());
        for (int i = 0; i < _shelves->Count(); ++i) {
            Game::GameWorld::Product* product = nullptr;
            if (_shelves->At((first + i) % _shelves->Count()).TryGetProduct(product)) {
                // Clearing first keeps one id per trip; otherwise a returning visitor would still
                // carry those of earlier rounds. The id is copied before Destroy, after which the
                // product must not be used.
                visitor.Info().ProductsIds.clear();
                visitor.Info().ProductsIds.push_back(product->Id());
                product->Destroy();
                return true;
            }
        }
        return false;
    }

    // Creates the root on first use, which is in BuildMovement, and finds it again later, so the
    // builders share one "World" node.
    Engine::Node& World() {
        Engine::Node* world = _scene.Find("World");
        return world != nullptr ? *world : _scene.CreateNode("World");
    }

    // Members are destroyed in reverse order, so the design data and the state objects, declared
    // ahead of the driver, outlive it.
    Game::Core::DesignData _design;
    std::unique_ptr<Game::Core::GameCurrency> _currency;
    std::unique_ptr<Game::Core::BusinessState> _business;
    std::unique_ptr<Game::Monetisation::Purchases> _purchases;
    Engine::HeadlessDriver _driver;
    // Bound while the members are being initialised, so it must stay below _driver. The scene
    // therefore exists before the constructor's body runs.
    Engine::Scene& _scene = _driver.Scenes().CreateScene("Store");
    // This pointer and the three after it refer to components owned by the scene. The build
    // methods set them, and they are invalid once the scene is unloaded.
    Game::GameWorld::TotalShelves* _shelves = nullptr;
    Game::GameWorld::ProductsStorageCollection* _racks = nullptr;
    Game::GameWorld::Service::ServiceGroup* _group = nullptr;
    Game::GameWorld::Clerks::StockClerkControlCollection* _clerks = nullptr;
    std::vector<std::unique_ptr<Engine::ObjectPool>> _pools;
    // Visitors ready to be sent, oldest first. The pointers don't own anything; the visitors came
    // from _pools.
    std::vector<Visitor*> _waiting;
    Engine::EventHandle _leftHandle;
    long long _served = 0;
};

// A frame of the store: 8 clerks walking between their racks and 12 shelves, 4 cashiers serving
// 40 visitors who queue and pay onto the money stacks, with the navigation crowd, the arrival
// checks, the timers, the tweens and the physics of the areas.
void StoreWorldFrame(benchmark::State& state) {
    // Google Benchmark may call this function several times while it settles on an iteration
    // count. Each call builds and warms up a fresh world, outside the timed loop.
    StoreWorld world;
    // Warm up: the pools, the crowd, the money stacks and every list grow to what a steady store
    // needs (two minutes of play).
    for (int i = 0; i < 7200; ++i) {
        world.Step();
    }
    const long long servedBefore = world.Served();
    {
        // The inner scope ends the report right after the loop, so the counters and checks below
        // aren't part of it.
        Bench::AllocationReport allocations(state);
        for (auto _ : state) {
            world.Step();
        }
    }
    const auto frames = static_cast<double>(state.iterations());
    // The rate is per simulated second, not per second of real time: 600 frames are 10 s, so 5
    // visitors served in them give 0.5.
    state.counters["served/s"] = static_cast<double>(world.Served() - servedBefore) / (frames * Frame);
    state.counters["on shelves"] = world.OnShelves();
    // 600 frames are 10 simulated seconds. Shorter runs, such as the library's trial runs, may end
    // before anyone has paid, so they don't count as a failure.
    if (world.Served() == servedBefore && state.iterations() > 600) {
        state.SkipWithError("no visitor was served");
    }
}
// Frame times are reported in microseconds.
BENCHMARK(StoreWorldFrame)->Unit(benchmark::kMicrosecond);

} // namespace
