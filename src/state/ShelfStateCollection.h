#pragma once

#include <cstddef>
#include <map>
#include <span>

#include "common/ItemCollection.h"
#include "common/values/IntValue.h"
#include "state/ShelfState.h"
#include "state/VisitorsInsideState.h"
#include "state/configs/ShelfConfig.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {

class ProductStateCollection;

// Every shelf of the store in the order of the design data, the number of open ones, and the
// visitors walking among them. An open shelf opens its product. The products must outlive the
// shelves.
class ShelfStateCollection : public Zelt::ItemCollection<ShelfState> {
public:
    // The most products a saved shelf may hold. How many places a shelf has is known only to the
    // shelf in the world, which cuts a larger count to its places; this bound keeps a damaged
    // count (INT_MAX) from overflowing the sums of a product's shelves before that.
    static constexpr int MaximumProductsCount = 1000;

    // Each shelf takes the first saved record with its id (none: closed, nothing paid, empty).
    // Saved values out of their range are brought into it (SavedValueRepair), and records naming
    // no shelf or repeating an id are dropped, each with a warning.
    // A shelf naming a product that does not exist, or a repeated shelf id, throws
    // Engine::ArgumentError.
    ShelfStateCollection(std::span<const ShelfConfig> configs, ProductStateCollection& products,
                         const ShelfStateCollectionData& data);
    ~ShelfStateCollection() override;

    Zelt::Common::Values::IValue<int>& OpenCounter() { return _openCounter; }
    const Zelt::Common::Values::IValue<int>& OpenCounter() const { return _openCounter; }
    VisitorsInsideState& VisitorsInside() { return _visitorsInside; }
    const VisitorsInsideState& VisitorsInside() const { return _visitorsInside; }

    ShelfStateCollectionData GetStateData() const;

private:
    static ShelfStateData CleanRecord(const ShelfConfig& config, std::span<const ShelfStateData> records,
                                      const std::map<int, std::size_t>& first);
    void AddShelf(const ShelfConfig& config, ProductStateCollection& products, const ShelfStateData& record);
    void Release();
    void ShelfOnOpenChanged(ShelfState& shelf, bool isOpen);
    void CountOpened(ShelfState& shelf);

    VisitorsInsideState _visitorsInside;
    Zelt::Common::Values::IntValue _openCounter{0};
};

} // namespace Game::Core
