#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

class Node;

// A walkable surface: the top face of a NavFloor's box, in world space, corners in order.
struct NavFloorShape {
    std::array<Vector3, 4> Corners;
    bool operator==(const NavFloorShape&) const = default;
};

// What a NavObstacle takes out of the floors: every floor point above its footprint (a convex
// polygon on the ground plane, in world x and z) between MinY and MaxY.
struct NavObstacleShape {
    std::array<Vector3, 8> Footprint{};
    int Count = 0;
    float MinY = 0.0f;
    float MaxY = 0.0f;
    bool operator==(const NavObstacleShape&) const = default;
};

// The level geometry a navigation mesh is built from, in world space. The same geometry
// always builds the same mesh.
struct NavMeshGeometry {
    std::vector<NavFloorShape> Floors;
    std::vector<NavObstacleShape> Obstacles;

    // The corners of a box given in a node's local space (centre and size), in world space.
    // Corner i has the local signs (bit 0: x, bit 1: y, bit 2: z), set bits positive.
    static std::array<Vector3, 8> BoxCorners(const Node& node, Vector3 center, Vector3 size);

    // The top face of a box (the face of the corners with the local y positive).
    void AddFloor(const std::array<Vector3, 8>& boxCorners);
    // The box's outline seen from above, and its height range.
    void AddObstacle(const std::array<Vector3, 8>& boxCorners);

    bool operator==(const NavMeshGeometry&) const = default;
};

} // namespace Engine
