/*
 * Builds a small store in code for tests of stock clerks. ClerksDesign supplies the design data,
 * Start turns short lists into the saved state, and Build takes that state, creates the scene
 * nodes and initialises them in dependency order, with the clerks last because they refer to the
 * racks and shelves. The accessors then read the scene through pointers that Build fills in, so a
 * test calls Build before using them. Tests move time on with RunUntil, or put products on a shelf
 * directly with Stock.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavFloor.h"
#include "engine/scene/Node.h"
#include "state/ProductState.h"
#include "state/ShelfState.h"
#include "state/StockClerkState.h"
#include "support/world/WorldRig.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "world/player/PortableStorage.h"
#include "world/products/Product.h"
#include "world/products/ProductsCreator.h"
#include "world/shelves/ProductPlace.h"
#include "world/shelves/ProductPlaceGroup.h"
#include "world/shelves/ProductsShelf.h"
#include "world/shelves/TotalShelves.h"
#include "world/staff/StockClerk.h"
#include "world/staff/StockClerkControl.h"
#include "world/staff/StockClerkControlCollection.h"
#include "world/staff/StockClerkProductsUnloader.h"
#include "world/staff/StockClerksCreator.h"
#include "world/storage/ProductsStorage.h"
#include "world/storage/ProductsStorageCollection.h"

namespace StaffRig {

using WorldRig::Frame;

// SmallDesign (products 1 and 2; shelves 1 and 3 of product 1, shelf 2 of product 2) with a clerk
// for each product, the clerk's id being its product's.
inline Game::Core::DesignData ClerksDesign() {
    Game::Core::DesignData design = WorldRig::SmallDesign();
    for (int id = 1; id <= 2; ++id) {
        Game::Core::StockClerkConfig clerk;
        clerk.Id = id;
        clerk.Name = "Clerk " + std::to_string(id);
        clerk.TargetProductId = id;
        clerk.HirePrice = 100.0;
        clerk.Capacity = 3;
        design.StockClerks.push_back(clerk);
    }
    return design;
}

// Starting state of one shelf for Start. The defaults describe a closed, empty shelf, so a test
// that gives only an id gets that.
struct ShelfStart {
    int Id = 0;
    bool IsOpen = false;
    int Products = 0;
};

// Writes one record per listed shelf and one per hired clerk; a shelf or clerk left out gets no
// record at all. For example, Start({{1, true, 2}}, {2}) yields shelf 1 open with two products and
// a hired record for clerk 2.
inline Game::Core::BusinessStateData Start(const std::vector<ShelfStart>& shelves, const std::vector<int>& hired) {
    Game::Core::BusinessStateData data;
    for (const ShelfStart& s : shelves) {
        data.Shelves.Content.push_back(
            {.Id = s.Id, .IsOpen = s.IsOpen, .FillOpenPrice = 0.0, .ProductsCount = s.Products});
    }
    for (int id : hired) {
        data.StockClerks.Content.push_back({.Id = id, .IsHire = true});
    }
    return data;
}

// A store built in code on a navigation floor: the three shelves of ClerksDesign in a back row
// (four places each, a staff point in front of each), racks of both products in a front row
// with their staff points, the shipped clerk looks and control template, and the clerks'
// collection bound to the state. The clerks walk on real agents.
class Fixture : public WorldRig::Fixture {
protected:
    // Slots per shelf; MakeShelf creates this many, and its slot offsets are spaced for four.
    static constexpr int Places = 4;

    // These four point to components on scene nodes and own nothing. They are null until Build has
    // run, and the accessors below use them without a null check.
    Game::GameWorld::ProductsCreator* creator = nullptr;
    Game::GameWorld::TotalShelves* shelves = nullptr;
    Game::GameWorld::ProductsStorageCollection* racks = nullptr;
    Game::GameWorld::Clerks::StockClerkControlCollection* clerks = nullptr;

    // The state comes first because each Init that takes an argument is handed a part of
    // `business`. In every section the references are set before Init is called.
    void Build(const Game::Core::BusinessStateData& data) {
        MakeState(0.0, data, ClerksDesign());
        Engine::Node& floor = scene.CreateNode("Floor");
        // Half of the 0.1 thickness below zero, so that a floor centred on its node has its top at
        // height 0, where the shelves and racks stand.
        floor.SetPosition({0.0f, -0.05f, 0.0f});
        floor.SetLocalScale({20.0f, 0.1f, 20.0f});
        floor.AddComponent<Engine::NavFloor>();

        Engine::Node& movement = scene.CreateNode("Visitor movement");
        // The node stays inactive until both group references are set, so the component is never
        // active while half wired. Init follows once the node is active again.
        movement.SetActive(false);
        movement.CreateChild("First").AddComponent<Game::Visitors::Common::GlobalVisitorMovementGroup>();
        movement.CreateChild("Second").AddComponent<Game::Visitors::Common::GlobalVisitorMovementGroup>();
        auto& global = movement.AddComponent<Game::Visitors::Common::GlobalVisitorMovement>();
        SetRef(global, "_firstGroup", *movement.FindChild("First"));
        SetRef(global, "_secondGroup", *movement.FindChild("Second"));
        movement.SetActive(true);
        global.Init();

        Engine::Node& products = scene.CreateNode("Products");
        creator = &products.AddComponent<Game::GameWorld::ProductsCreator>();
        Set(*creator, "_productTemplates", Engine::DataValue::Array({"World/Products/Apples", "World/Products/Bread"}));
        creator->Init(business->Products());

        Engine::Node& shelvesNode = scene.CreateNode("Shelves");
        shelves = &shelvesNode.AddComponent<Game::GameWorld::TotalShelves>();
        std::vector<const Engine::Node*> shelfNodes;
        // Ids 1, 2 and 3 land at x = -4, 0 and 4, all at z = 5. The list must stay in id order,
        // because Shelf finds a shelf by its position in it.
        for (int id = 1; id <= 3; ++id) {
            shelfNodes.push_back(&MakeShelf(shelvesNode, id, {-4.0f + 4.0f * static_cast<float>(id - 1), 0.0f, 5.0f}));
        }
        SetRefs(*shelves, "_shelves", shelfNodes);
        shelves->Init(business->Shelves());

        Engine::Node& racksNode = scene.CreateNode("Racks");
        racks = &racksNode.AddComponent<Game::GameWorld::ProductsStorageCollection>();
        // A rack's id is the id of its product, which is what LoadPoint looks it up by.
        SetRefs(*racks, "_productsStorages",
                {&MakeRack(racksNode, 1, {-3.0f, 0.0f, -2.0f}), &MakeRack(racksNode, 2, {3.0f, 0.0f, -2.0f})});
        racks->Init(business->Products());

        Engine::Node& staff = scene.CreateNode("Stock clerks");
        Engine::Node& figures = staff.CreateChild("Figures");
        Engine::Node& controls = staff.CreateChild("Controls");
        // As with the visitor movement, the node is switched off while the creator and the
        // collection receive their references.
        staff.SetActive(false);
        auto& clerksCreator = staff.AddComponent<Game::GameWorld::Clerks::StockClerksCreator>();
        Set(clerksCreator, "_stockClerkTemplates", Engine::DataValue::Array({"World/StockClerk"}));
        SetRef(clerksCreator, "_parentItems", figures);
        clerks = &staff.AddComponent<Game::GameWorld::Clerks::StockClerkControlCollection>();
        SetRef(*clerks, "_storageCollection", racksNode);
        SetRef(*clerks, "_shelfCollection", shelvesNode);
        Set(*clerks, "_stockClerkControlTemplate", "World/StockClerkControl");
        SetRef(*clerks, "_parent", controls);
        staff.SetActive(true);
        // This comes last: the clerks' collection refers to the racks and shelves, which are
        // initialised by now.
        clerks->Init(business->StockClerks());
    }

    // Ids count from 1 and positions from 0, so shelf 3 is At(2).
    Game::GameWorld::ProductsShelf& Shelf(int id) const { return shelves->At(id - 1); }
    // The item is dereferenced unchecked, so the id must be one that the design data defines.
    Game::Core::ShelfState& ShelfState(int id) const { return *business->Shelves().GetItem(id); }
    int OnShelf(int id) const { return ShelfState(id).ProductsCounter().Current().Value(); }
    Game::Core::ProductCapacityTracker& Capacity(int productId) const {
        return business->Products().GetItem(productId)->CapacityTracker();
    }
    Game::GameWorld::Clerks::StockClerkControl* Control(int clerkId) const {
        // The name must match the created control node exactly; for clerk 2 the path ends in
        // "Controls/[2]StockClerkControl". A clerk without such a node gives null, which lets a
        // test check that a control is absent.
        Engine::Node* node = scene.Find("Stock clerks/Controls/[" + std::to_string(clerkId) + "]StockClerkControl");
        return node != nullptr ? node->GetComponent<Game::GameWorld::Clerks::StockClerkControl>() : nullptr;
    }
    // The working figure of that clerk; fails the test when there is none.
    Game::GameWorld::Clerks::StockClerk& Clerk(int clerkId) const {
        auto* control = Control(clerkId);
        auto* clerk = control != nullptr ? control->Clerk() : nullptr;
        if (clerk == nullptr) {
            // ADD_FAILURE only records the failure and carries on. The throw is needed as well,
            // because there is no clerk to return a reference to.
            ADD_FAILURE() << "clerk " << clerkId << " has no figure";
            throw std::runtime_error("no clerk");
        }
        return *clerk;
    }
    // Goes through Clerk, so asking for a clerk without a figure fails the test instead of
    // returning zero.
    int Carried(int clerkId) const { return Clerk(clerkId).Storage()->Count(); }
    Engine::Vector3 LoadPoint(int productId) const {
        return racks->GetProductStorage(productId)->StaffLoadPoint()->Position();
    }
    // Distance on the floor plane, ignoring height: (0, 0, 0) and (3, 7, 4) are 5 apart.
    static float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        return std::sqrt(dx * dx + dz * dz);
    }
    // Figures of clerks active in the scene.
    int ActiveClerkFigures() const {
        int count = 0;
        Engine::Node* figures = scene.Find("Stock clerks/Figures");
        for (std::size_t i = 0; i < figures->ChildCount(); ++i) {
            const Engine::Node& child = figures->Child(i);
            // Looks at direct children only. An inactive child, or one without the clerk
            // component, adds nothing.
            count += child.ActiveSelf() && child.GetComponent<Game::GameWorld::Clerks::StockClerk>() != nullptr ? 1 : 0;
        }
        return count;
    }
    // Puts products straight onto a shelf, as a player would have.
    void Stock(int shelfId, int count) {
        for (int i = 0; i < count; ++i) {
            // The product comes from the shelf's own config, so the caller names only the shelf.
            // If the shelf refuses one, the test fails and the loop ends, but ASSERT_TRUE leaves
            // just this helper and the calling test goes on.
            Game::GameWorld::Product* product = creator->Create(ShelfState(shelfId).Config().ProductId);
            ASSERT_TRUE(Shelf(shelfId).PlaceGroup()->TryLoadProduct(*product));
        }
    }
    // Steps frames until `done` holds, at most `seconds`; true if it held.
    template <typename F>
    bool RunUntil(F done, double seconds) {
        // The cast drops any part of a frame, so a limit shorter than one frame takes no step.
        // `done` is checked before each step and once more after the last one.
        const int frames = static_cast<int>(seconds / Frame);
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            driver.Step(Frame);
        }
        return done();
    }

private:
    Engine::Node& MakeShelf(Engine::Node& parent, int id, Engine::Vector3 at) {
        Engine::Node& node = parent.CreateChild("Shelf " + std::to_string(id));
        node.SetPosition(at);
        Engine::Node& places = node.CreateChild("Places");
        std::vector<const Engine::Node*> slots;
        for (int k = 0; k < Places; ++k) {
            Engine::Node& slot = places.CreateChild("Place " + std::to_string(k));
            // Gives x offsets of -0.6, -0.2, 0.2 and 0.6, which centres the row of four on the
            // shelf.
            slot.SetLocalPosition({-0.6f + 0.4f * static_cast<float>(k), 1.0f, 0.0f});
            slot.AddComponent<Game::GameWorld::ProductPlace>();
            slots.push_back(&slot);
        }
        auto& group = places.AddComponent<Game::GameWorld::ProductPlaceGroup>();
        SetRefs(group, "_places", slots);
        // One unit towards the racks: the shelves are at z = 5, so the clerks unload at z = 4.
        node.CreateChild("Unload point").SetLocalPosition({0.0f, 0.0f, -1.0f});
        auto& shelf = node.AddComponent<Game::GameWorld::ProductsShelf>();
        Set(shelf, "_id", id);
        SetRef(shelf, "_placeGroup", places);
        SetRef(shelf, "_staffUnloadPoint", *node.FindChild("Unload point"));
        return node;
    }

    Engine::Node& MakeRack(Engine::Node& parent, int productId, Engine::Vector3 at) {
        Engine::Node& rack = parent.CreateChild("Rack " + std::to_string(productId));
        rack.SetPosition(at);
        // One unit to the side of the rack, so the racks at x = -3 and 3 have their load points at
        // x = -2 and 4.
        rack.CreateChild("Load point").SetLocalPosition({1.0f, 0.0f, 0.0f});
        auto& storage = rack.AddComponent<Game::GameWorld::ProductsStorage>();
        Set(storage, "_id", productId);
        SetRef(storage, "_staffLoadPoint", *rack.FindChild("Load point"));
        return rack;
    }
};

} // namespace StaffRig
