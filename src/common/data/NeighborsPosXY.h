#pragma once

#include <array>
#include <cstddef>

#include "common/data/PosXY.h"

namespace Zelt::Data {

// The eight cells around a cell, clockwise starting straight up.
class NeighborsPosXY {
public:
    NeighborsPosXY() = delete;

    static constexpr std::array<PosXY, 8> offsets{
        PosXY(0, 1), PosXY(1, 1), PosXY(1, 0), PosXY(1, -1), PosXY(0, -1), PosXY(-1, -1), PosXY(-1, 0), PosXY(-1, 1),
    };

    // The neighbours of pos, in the order of `offsets`.
    static constexpr std::array<PosXY, 8> GetNeighbors(PosXY pos) {
        std::array<PosXY, 8> neighbors{};
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            neighbors[i] = pos + offsets[i];
        }
        return neighbors;
    }
};

} // namespace Zelt::Data
