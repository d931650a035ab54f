#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

enum class Shape;

namespace Detail {

// The round shapes have this many segments.
inline constexpr int RoundSegments = 24;
// The most vertices a shape mesh has (the cylinder's).
inline constexpr std::size_t MaxShapeMeshVertices = 2 + 2 * RoundSegments;

// A unit shape: vertices, and triangles wound so that cross(b - a, c - a) points outwards.
struct ShapeMesh {
    std::vector<Vector3> Vertices;
    std::vector<std::array<std::uint16_t, 3>> Triangles;
    // The radius of a sphere around the origin that holds every vertex.
    float Radius = 0.0f;

    std::uint16_t Add(Vector3 v);
    // Winds the triangle so that its normal points to the `outward` side.
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c, Vector3 outward);
};

// The unit mesh of a ShapeRenderer's shape, made once.
const ShapeMesh& ShapeMeshOf(Shape shape);

} // namespace Detail

} // namespace Engine
