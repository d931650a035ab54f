#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

// A navigation mesh: the walkable surface of a level as convex polygons, built by
// NavMeshBuilder from the level geometry (NavFloor and NavObstacle components) and queried for
// paths and nearest points.
//
// The static functions work on the mesh of the running runtime's NavWorld, built first when the
// level geometry changed; without a runtime or a floor they find nothing.
class NavMesh {
public:
    // Every area: the mask for paths that may cross any part of the mesh.
    static constexpr int AllAreas = -1;
    // How far from a point the nearest mesh point is looked for, each way: a point inside an
    // obstacle, or a little above or below a floor, still finds the floor beside it.
    static constexpr Vector3 SearchExtents{4.0f, 4.0f, 4.0f};

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // A path from `source` to `target` (each taken to the nearest mesh point) over the areas of
    // `areaMask`. True when a complete or partial path was found; otherwise the path is
    // emptied with the status PathInvalid.
    static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
    // The mesh point nearest to `source` within `maxDistance`, or false.
    static bool SamplePosition(Vector3 source, Vector3& hit, float maxDistance, int areaMask);

    // The same on this mesh.
    bool FindPath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const;
    bool FindNearest(Vector3 point, Vector3 halfExtents, Vector3& nearest) const;

    int PolygonCount() const;
    int VertexCount() const;
    // The mesh as Detour stores it; two builds of the same geometry give the same bytes.
    std::span<const unsigned char> Data() const;
    // Different for every mesh built in this process: tells whether a path belongs to it.
    std::uint64_t Version() const;

    // Draws the polygons' edges through DebugDraw.
    void DrawDebug() const;

    // The Detour objects, for the navigation code and for measuring against Detour directly.
    dtNavMesh& Detour() const;
    dtNavMeshQuery& Query() const;

private:
    friend class NavMeshBuilder;
    struct Impl;

    NavMesh();
    // Takes over Detour tile data made by dtCreateNavMeshData (freed with the mesh); nullptr
    // when Detour refuses it.
    static std::unique_ptr<NavMesh> Adopt(unsigned char* data, int size);

    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
