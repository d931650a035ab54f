/*
 * Keeps the layer matrix as one 32-bit row per layer, shared by the whole process. Changes write
 * both rows of a pair, which keeps the matrix symmetric, and raise a version number that a physics
 * world compares at each step.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>
#include <string>

#include "engine/core/Errors.h"

namespace Engine {

namespace {

struct Matrix {
    Matrix() { Fill(); }
    void Fill() { Rows.fill(~std::uint32_t{0}); }

    std::array<std::uint32_t, PhysicsLayers::Count> Rows{};
    std::uint64_t Version = 0;
};

Matrix& Shared() {
    static Matrix matrix;
    return matrix;
}

std::uint32_t Bit(int layer) { return std::uint32_t{1} << static_cast<unsigned>(layer); }

} // namespace

void PhysicsLayers::Check(int layer) {
    if (layer < 0 || layer >= Count) {
        throw ArgumentError("A physics layer is a number from 0 to 31, not " + std::to_string(layer) + ".");
    }
}

bool PhysicsLayers::Reach(int layerA, int layerB) {
    Check(layerA);
    Check(layerB);
    return (Shared().Rows[static_cast<std::size_t>(layerA)] & Bit(layerB)) != 0;
}

void PhysicsLayers::SetReach(int layerA, int layerB, bool reach) {
    Check(layerA);
    Check(layerB);
    // An unchanged pair must not raise the version, since that makes the world refilter all its
    // fixtures.
    if (Reach(layerA, layerB) == reach) {
        return;
    }
    Matrix& matrix = Shared();
    std::uint32_t& rowA = matrix.Rows[static_cast<std::size_t>(layerA)];
    std::uint32_t& rowB = matrix.Rows[static_cast<std::size_t>(layerB)];
    if (reach) {
        rowA |= Bit(layerB);
        rowB |= Bit(layerA);
    } else {
        // Separating 8 and 0 clears bit 0 of row 8 and bit 8 of row 0. For 8 and 8 both lines
        // clear the same bit, which is harmless.
        rowA &= ~Bit(layerB);
        rowB &= ~Bit(layerA);
    }
    ++matrix.Version;
}

std::uint32_t PhysicsLayers::Mask(int layer) {
    Check(layer);
    return Shared().Rows[static_cast<std::size_t>(layer)];
}

void PhysicsLayers::Reset() {
    Matrix& matrix = Shared();
    for (std::uint32_t row : matrix.Rows) {
        // Only a matrix with a cleared bit is refilled, so resetting a full one leaves the version
        // alone.
        if (row != ~std::uint32_t{0}) {
            matrix.Fill();
            ++matrix.Version;
            return;
        }
    }
}

std::uint64_t PhysicsLayers::Version() { return Shared().Version; }

} // namespace Engine
