#pragma once

#include <vector>

#include "visitors/common/PointCounter.h"

namespace Game::Visitors::Common {

// What a visitor carries through the store: the products picked so far (appended by the
// shelves, read and emptied at payment) and its progress through a room's content places.
class VisitorInfo {
public:
    std::vector<int> ProductsIds;
    PointCounter RoomContentPoints;

    // Empties the product list only; the room progress is set anew when a room takes the visitor.
    void Clear() { ProductsIds.clear(); }
};

} // namespace Game::Visitors::Common
