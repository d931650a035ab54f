/*
 * Checks a pair of integer coordinates, its arithmetic, equality, hashing and text form, and the
 * fixed order in which its eight neighbours are listed.
 */
#include <array>
#include <climits>
#include <gtest/gtest.h>
#include <unordered_set>

#include "common/data/NeighborsPosXY.h"
#include "common/data/PosXY.h"

namespace {

using Zelt::Data::NeighborsPosXY;
using Zelt::Data::PosXY;

TEST(PosXY, AddsSubtractsAndComparesComponentWise) {
    const PosXY a(3, -2);
    const PosXY b(-1, 5);
    EXPECT_EQ(a + b, PosXY(2, 3));
    EXPECT_EQ(a - b, PosXY(4, -7));
    EXPECT_NE(a, PosXY(3, 2)) << "both components must be compared";
    EXPECT_NE(a, PosXY(-2, 3));
    EXPECT_EQ(PosXY(), PosXY(0, 0));
    // Each component wraps on its own: INT_MAX + 1 becomes INT_MIN and INT_MIN - 1 becomes
    // INT_MAX.
    EXPECT_EQ(PosXY(INT_MAX, INT_MIN) + PosXY(1, -1), PosXY(INT_MIN, INT_MAX)) << "sums must wrap, not overflow";
    // The repeated a must collapse into one entry, which needs equal positions to have equal
    // hashes.
    EXPECT_EQ(std::unordered_set<PosXY>({a, b, a}).size(), 2u);
}

TEST(PosXY, WritesBothComponents) {
    EXPECT_EQ(PosXY(1, 2).ToString(), "x: 1, y: 2");
    EXPECT_EQ(PosXY(-30, 0).ToString(), "x: -30, y: 0");
}

TEST(NeighborsPosXY, GoesClockwiseStartingStraightUp) {
    // Up is +y, so the list starts at (5, 8) and turns through +x first. The order matters to
    // callers that use the index as a direction.
    const std::array<PosXY, 8> expected{PosXY(5, 8), PosXY(6, 8), PosXY(6, 7), PosXY(6, 6),
                                        PosXY(5, 6), PosXY(4, 6), PosXY(4, 7), PosXY(4, 8)};
    EXPECT_EQ(NeighborsPosXY::GetNeighbors(PosXY(5, 7)), expected);
    static_assert(NeighborsPosXY::GetNeighbors(PosXY(0, 0))[0] == PosXY(0, 1));
}

} // namespace
