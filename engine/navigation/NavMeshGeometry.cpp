#include "engine/navigation/NavMeshGeometry.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace Engine {

namespace {

// The z of the cross product of (a - o) and (b - o) on the ground plane (x, z).
float Turn(Vector3 o, Vector3 a, Vector3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); }

} // namespace

std::array<Vector3, 8> NavMeshGeometry::BoxCorners(const Node& node, Vector3 center, Vector3 size) {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vector3 sign{(i & 1) != 0 ? 0.5f : -0.5f, (i & 2) != 0 ? 0.5f : -0.5f, (i & 4) != 0 ? 0.5f : -0.5f};
        corners[static_cast<std::size_t>(i)] = node.TransformPoint(center + Vector3::Scale(sign, size));
    }
    return corners;
}

void NavMeshGeometry::AddFloor(const std::array<Vector3, 8>& c) {
    // Corners 2, 3, 7, 6 go round the top face.
    NavFloorShape floor{{c[2], c[3], c[7], c[6]}};
    // Recast takes upward faces as walkable: wind them so that their normal points up.
    const Vector3 normal = Vector3::Cross(floor.Corners[1] - floor.Corners[0], floor.Corners[2] - floor.Corners[0]);
    if (normal.y < 0.0f) {
        std::reverse(floor.Corners.begin(), floor.Corners.end());
    }
    Floors.push_back(floor);
}

void NavMeshGeometry::AddObstacle(const std::array<Vector3, 8>& corners) {
    NavObstacleShape shape;
    shape.MinY = corners[0].y;
    shape.MaxY = corners[0].y;
    for (const Vector3& c : corners) {
        shape.MinY = std::min(shape.MinY, c.y);
        shape.MaxY = std::max(shape.MaxY, c.y);
    }
    // The convex hull of the corners on the ground plane (monotone chain), counter-clockwise.
    std::array<Vector3, 8> points = corners;
    std::sort(points.begin(), points.end(),
              [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::array<Vector3, 16> hull{};
    int count = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const int start = count;
        for (int k = 0; k < 8; ++k) {
            const Vector3 p = points[static_cast<std::size_t>(pass == 0 ? k : 7 - k)];
            while (count >= start + 2 && Turn(hull[static_cast<std::size_t>(count - 2)],
                                              hull[static_cast<std::size_t>(count - 1)], p) <= 1e-6f) {
                --count;
            }
            hull[static_cast<std::size_t>(count++)] = p;
        }
        --count; // the last point of each half starts the other
    }
    shape.Count = std::min(count, 8);
    for (int i = 0; i < shape.Count; ++i) {
        Vector3 p = hull[static_cast<std::size_t>(i)];
        p.y = shape.MinY;
        shape.Footprint[static_cast<std::size_t>(i)] = p;
    }
    Obstacles.push_back(shape);
}

} // namespace Engine
