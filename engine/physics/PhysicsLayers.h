#pragma once

#include <cstdint>

namespace Engine {

// Which collider layers reach which: one symmetric matrix of 32 x 32 flags for the whole game.
// Two colliders whose layers do not reach each other neither collide nor see each other in
// triggers. By default every layer reaches every layer.
//
// A change takes effect at the next physics step: pairs that no longer reach each other end
// (a trigger raises its exit), pairs that now do begin.
class PhysicsLayers {
public:
    static constexpr int Count = 32;

    PhysicsLayers() = delete;

    // Layers outside [0, 31] raise ArgumentError.
    static bool Reach(int layerA, int layerB);
    static void SetReach(int layerA, int layerB, bool reach);
    // The layers that reach `layer`, one bit per layer.
    static std::uint32_t Mask(int layer);
    // Every layer reaches every layer again.
    static void Reset();

    // Grows with every change of the matrix, so that worlds notice one.
    static std::uint64_t Version();

    // Raises ArgumentError unless `layer` is in [0, 31].
    static void Check(int layer);
};

} // namespace Engine
