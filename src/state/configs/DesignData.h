#pragma once

#include <vector>

#include "state/configs/CashierConfig.h"
#include "state/configs/ProductConfig.h"
#include "state/configs/ServicePlaceConfig.h"
#include "state/configs/ShelfConfig.h"
#include "state/configs/StockClerkConfig.h"

namespace Game::Core {

// Every configuration record of the store, as the designers wrote them.
//
// On disk each record is one JSON file under the resource folder "Game/" that says what it is in
// its "Type" field ("ProductConfig", "ShelfConfig", "ServicePlaceConfig", "CashierConfig",
// "StockClerkConfig") and holds exactly the fields of that record (nested records as objects).
// Products, shelves, service places and stock clerks lie in their folders of Paths; cashiers
// anywhere under "Game/" (they are kept in "Game/Cashiers/").
//
// The state objects take these lists as they are, so tests can hand them small in-memory lists.
struct DesignData {
    // In ascending id order.
    std::vector<ProductConfig> Products;
    // The others in the order of their files' resource paths.
    std::vector<ShelfConfig> Shelves;
    std::vector<ServicePlaceConfig> ServicePlaces;
    std::vector<CashierConfig> Cashiers;
    // In ascending id order.
    std::vector<StockClerkConfig> StockClerks;

    // Reads and checks every record under Engine::Resources' root; only .json files are records.
    // Any fault (an unreadable file, a folder named like a record, text that is not JSON, a number
    // beyond any double, a missing, repeated or unknown field, a wrong type, an unknown Type or a
    // record in the wrong folder, a repeated id, a reference to a record that does not exist, a
    // negative price or count, an empty name or picture name, a picture that cannot be read, a
    // level range that cannot be climbed, a price factor that does not grow or a price curve that
    // overflows, a shelf whose RequiredPrestige no player can reach, a prestige beyond an int, no
    // products, shelves, service places or cashiers at all) throws DesignDataError naming the file
    // (or the folder) and the field. Nothing is defaulted.
    static DesignData Load();
};

} // namespace Game::Core
