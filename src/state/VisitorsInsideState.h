#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "state/data/WorldStateData.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Core {

class ProductStateCollection;

// The visitors in one part of the store (among the shelves, or at one checkout), so that they
// can be saved and put back after a restart.
//
// Until the visitor loader has put the saved visitors back, they wait in LoadData; the loader
// clears it once it has taken them. Live visitors are kept as non-owning pointers: a visitor
// must be removed before it is destroyed.
class VisitorsInsideState {
public:
    // What a live visitor carries, as product ids. The state cannot look into a visitor itself
    // (visitors are built on top of the state), so the visitor side installs this once.
    using ProductIdsReader = std::span<const int> (*)(const Visitors::Common::Visitor& visitor);
    static void SetProductIdsReader(ProductIdsReader reader) { _productIdsReader = reader; }
    static ProductIdsReader GetProductIdsReader() { return _productIdsReader; }

    explicit VisitorsInsideState(const VisitorsInsideStateData& data);

    // The saved visitors with every product id that names no product taken out (a warning for
    // each, naming it under `path`, for example "World.Business.Shelves.VisitorsInside").
    static VisitorsInsideStateData CleanData(const VisitorsInsideStateData& data,
                                             const ProductStateCollection& products, std::string_view path);
    VisitorsInsideState(const VisitorsInsideState&) = delete;
    VisitorsInsideState& operator=(const VisitorsInsideState&) = delete;

    // The saved visitors not yet put back.
    VisitorsInsideStateData LoadData;

    void AddVisitor(Visitors::Common::Visitor& visitor);
    // Takes out the visitor's first occurrence; a visitor that is not here changes nothing.
    void RemoveVisitor(Visitors::Common::Visitor& visitor);
    std::span<Visitors::Common::Visitor* const> GetVisitors() const { return _visitors; }
    int Count() const { return static_cast<int>(_visitors.size()); }

    // The saved visitors still waiting in LoadData, then every live visitor in the order they came
    // in, each as the ids of what it carries. Live visitors need the reader installed: without
    // one this throws Engine::InvalidOperationError rather than lose what they carry.
    VisitorsInsideStateData GetStateData() const;

private:
    static inline ProductIdsReader _productIdsReader = nullptr;

    std::vector<Visitors::Common::Visitor*> _visitors;
};

} // namespace Game::Core
