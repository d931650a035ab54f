#pragma once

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
    // Each shelf takes the first saved record with its id (none: closed, nothing paid, empty).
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
    void AddShelf(const ShelfConfig& config, ProductStateCollection& products,
                  const ShelfStateCollectionData& data);
    void Release();
    void ShelfOnOpenChanged(ShelfState& shelf, bool isOpen);
    void CountOpened(ShelfState& shelf);

    VisitorsInsideState _visitorsInside;
    Zelt::Common::Values::IntValue _openCounter{0};
};

} // namespace Game::Core
