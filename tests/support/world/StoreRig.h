/*
 * Builds a small store node by node in code and ties it to a business state, so that tests can
 * work its shelves, rack, bin and player by direct calls. Build comes after the fixture's SetUp
 * and before the helpers that read the store, because they go through the pointers and the state
 * it fills in. Carry makes products with the creator and puts them into the player's storage, and
 * Enter and Leave then report the player to a node's area. Results are read back from the shelf
 * state with OnShelf and from the hands with CarriedIds.
 */
#pragma once

#include <string>
#include <vector>

#include "state/ShelfState.h"
#include "support/world/WorldRig.h"
#include "world/player/PlayerSelectableArea.h"
#include "world/player/PlayerStorage.h"
#include "world/products/Product.h"
#include "world/products/ProductsCreator.h"
#include "world/shelves/ProductPlace.h"
#include "world/shelves/ProductPlaceGroup.h"
#include "world/shelves/ProductsShelf.h"
#include "world/shelves/TotalShelves.h"
#include "world/storage/ProductsStorage.h"
#include "world/storage/ProductsStorageCollection.h"
#include "world/trash/TrashContainer.h"

namespace WorldRig {

// The small store built in code: the product looks of apples and bread, the three shelves of
// SmallDesign with four places each, a rack of apples, the bin and a player who carries. The
// areas are entered and left directly, as their triggers would.
class Store : public Fixture {
protected:
    Game::GameWorld::ProductsCreator* creator = nullptr;
    Game::GameWorld::TotalShelves* shelves = nullptr;
    Game::GameWorld::ProductsStorageCollection* racks = nullptr;
    Game::GameWorld::TrashContainer* trash = nullptr;
    Game::GameWorld::PlayerStorage* storage = nullptr;

    void Build(double money, const Game::Core::BusinessStateData& data = {},
               const Game::Core::DesignData& design = SmallDesign()) {
        // The state comes first: the Init calls below take their products and shelves from
        // `business`, which is null until MakeState has run.
        MakeState(money, data, design);
        Engine::Node& player = PlayerNode();
        storage = &player.AddComponent<Game::GameWorld::PlayerStorage>();
        // The storage sits on the player's own node, so the reference points back at that node.
        SetRef(*player.GetComponent<Game::GameWorld::Player>(), "_storage", player);

        Engine::Node& products = scene.CreateNode("Products");
        creator = &products.AddComponent<Game::GameWorld::ProductsCreator>();
        // The templates are set before Init, so the creator already has its list when it receives
        // the products.
        Set(*creator, "_productTemplates", Engine::DataValue::Array({"World/Products/Apples", "World/Products/Bread"}));
        creator->Init(business->Products());

        Engine::Node& shelvesNode = scene.CreateNode("Shelves");
        shelves = &shelvesNode.AddComponent<Game::GameWorld::TotalShelves>();
        std::vector<const Engine::Node*> shelfNodes;
        // Ids start at 1 and the nodes are listed in id order, which is what Shelf(id) relies on
        // when it looks up position id - 1.
        for (int id = 1; id <= 3; ++id) {
            shelfNodes.push_back(&MakeShelf(shelvesNode, id));
        }
        SetRefs(*shelves, "_shelves", shelfNodes);
        shelves->Init(business->Shelves());

        Engine::Node& racksNode = scene.CreateNode("Racks");
        racks = &racksNode.AddComponent<Game::GameWorld::ProductsStorageCollection>();
        Engine::Node& rack = racksNode.CreateChild("Rack apples");
        Engine::Node& rackArea = rack.CreateChild("Area");
        rackArea.AddComponent<Game::Selectable::PlayerSelectableArea>();
        auto& storageRack = rack.AddComponent<Game::GameWorld::ProductsStorage>();
        Set(storageRack, "_id", 1);
        SetRef(storageRack, "_selectableArea", rackArea);
        SetRefs(*racks, "_productsStorages", {&rack});
        racks->Init(business->Products());

        Engine::Node& bin = scene.CreateNode("Trash");
        bin.SetPosition({5.0f, 0.0f, 0.0f});
        Engine::Node& binArea = bin.CreateChild("Area");
        binArea.AddComponent<Game::Selectable::PlayerSelectableArea>();
        bin.CreateChild("Outer").SetLocalPosition({0.0f, 1.5f, 0.0f});
        bin.CreateChild("Inner").SetLocalPosition({0.0f, 0.5f, 0.0f});
        // Fields are set before the bin wakes, as a scene file sets them.
        bin.SetActive(false);
        trash = &bin.AddComponent<Game::GameWorld::TrashContainer>();
        SetRef(*trash, "_selectableArea", binArea);
        SetRef(*trash, "_outerPoint", *bin.FindChild("Outer"));
        SetRef(*trash, "_innerPoint", *bin.FindChild("Inner"));
        bin.SetActive(true);
    }

    // Ids count from 1 and positions from 0: Shelf(3) is shelves->At(2), the node "Shelf 3".
    Game::GameWorld::ProductsShelf& Shelf(int id) const { return shelves->At(id - 1); }
    // The item is dereferenced directly, so the id must belong to a shelf in the state; with
    // SmallDesign that means 1 to 3.
    Game::Core::ShelfState& ShelfState(int id) const { return *business->Shelves().GetItem(id); }
    int OnShelf(int id) const { return ShelfState(id).ProductsCounter().Current().Value(); }

    // The owner must have a child named "Area" that carries the selectable area, as the shelves,
    // the rack and the bin built here do.
    Game::Selectable::PlayerSelectableArea& AreaOf(Engine::Node& owner) {
        return *owner.FindChild("Area")->GetComponent<Game::Selectable::PlayerSelectableArea>();
    }
    // Only the area is told of the player; the player's node is not moved, so its position stays
    // as it was.
    void Enter(Engine::Node& owner) { AreaOf(owner).ColliderEntered(PlayerNode()); }
    void Leave(Engine::Node& owner) { AreaOf(owner).ColliderExited(PlayerNode()); }
    Engine::Node& RackNode() { return *scene.Find("Racks/Rack apples"); }

    // Puts products of these ids into the player's hands, bottom first.
    void Carry(const std::vector<int>& ids) {
        for (int id : ids) {
            storage->AddProduct(*creator->Create(id));
        }
    }
    // Ids in the storage's index order, starting at 0; the list is empty when nothing is carried.
    std::vector<int> CarriedIds() const {
        std::vector<int> ids;
        for (int i = 0; i < storage->Count(); ++i) {
            ids.push_back(storage->At(i).Id());
        }
        return ids;
    }

private:
    // Area and places are created before the shelf component because its fields refer to them by
    // node. The shelf is not initialised here: Build does that for all three together through
    // TotalShelves.
    Engine::Node& MakeShelf(Engine::Node& parent, int id) {
        Engine::Node& node = parent.CreateChild("Shelf " + std::to_string(id));
        Engine::Node& area = node.CreateChild("Area");
        area.AddComponent<Game::Selectable::PlayerSelectableArea>();
        Engine::Node& places = node.CreateChild("Places");
        std::vector<const Engine::Node*> slots;
        for (int k = 0; k < 4; ++k) {
            Engine::Node& slot = places.CreateChild("Place " + std::to_string(k));
            slot.AddComponent<Game::GameWorld::ProductPlace>();
            slots.push_back(&slot);
        }
        auto& group = places.AddComponent<Game::GameWorld::ProductPlaceGroup>();
        SetRefs(group, "_places", slots);
        auto& shelf = node.AddComponent<Game::GameWorld::ProductsShelf>();
        Set(shelf, "_id", id);
        SetRef(shelf, "_selectableArea", area);
        SetRef(shelf, "_placeGroup", places);
        return node;
    }
};

// Saved state for Build, from pairs of shelf id and product count: {{1, 4}, {3, 2}} opens shelf 1
// with 4 products and shelf 3 with 2. A shelf that is not listed gets no entry. Counts are passed
// on unchanged, so keeping them within a shelf's four places is up to the caller.
inline Game::Core::BusinessStateData OpenShelves(const std::vector<std::pair<int, int>>& idsAndCounts) {
    Game::Core::BusinessStateData data;
    for (auto [id, count] : idsAndCounts) {
        data.Shelves.Content.push_back({.Id = id, .IsOpen = true, .FillOpenPrice = 0.0, .ProductsCount = count});
    }
    return data;
}

} // namespace WorldRig
