/*
 * Runs the Recast stages in a fixed sequence, each working on the result of the one before, and
 * packs the outcome into data that NavMesh::Adopt takes over. Nothing is kept between builds: the
 * intermediate results are locals owned by RecastPtr, so a return at any stage frees them. A null
 * result has two meanings, told apart by the log: no floor or nothing walkable is silent, while a
 * stage that fails goes through Fail and logs an error.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <cmath>
#include <memory>
#include <vector>

#include "DetourNavMesh.h"
#include "DetourNavMeshBuilder.h"
#include "Recast.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

namespace {

// The polygons' flags: one kind of ground, reachable with every area mask.
constexpr unsigned short WalkableFlag = 1;
// Six is also the most vertices Detour accepts in a polygon, so a larger number would make
// dtCreateNavMeshData refuse the mesh.
constexpr int VerticesPerPolygon = 6;

// Recast objects come from its rcAlloc functions and must go back through the matching rcFree
// function, not delete. The overloads let one deleter serve every type.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Returns a null mesh so that a stage can log and leave in one statement. The step is worded to
// fit in front of "failed."
std::unique_ptr<NavMesh> Fail(const char* step) {
    Log::Error(std::string("The navigation mesh could not be built: ") + step + " failed.");
    return nullptr;
}

} // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    if (geometry.Floors.empty()) {
        return nullptr;
    }
    std::vector<float> vertices;
    std::vector<int> triangles;
    // Each floor adds four corners of three floats and two triangles of three indices, hence 12
    // and 6.
    vertices.reserve(geometry.Floors.size() * 12);
    triangles.reserve(geometry.Floors.size() * 6);
    for (const NavFloorShape& floor : geometry.Floors) {
        // Index of this floor's first corner. The second floor starts with 12 floats stored, so
        // its base is 4 and its triangles are 4, 5, 6 and 4, 6, 7.
        const int base = static_cast<int>(vertices.size() / 3);
        for (const Vector3& c : floor.Corners) {
            vertices.insert(vertices.end(), {c.x, c.y, c.z});
        }
        // The corners are wound so that the faces' normals point up, as Recast needs.
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);

    rcConfig config{};
    config.cs = settings.CellSize;
    config.ch = settings.CellHeight;
    config.walkableSlopeAngle = settings.AgentMaxSlope;
    // Metres become whole cells, rounded to the strict side: height and radius up, climb down.
    // With the defaults, a radius of 0.3 over cells of 0.2 is 1.5, so 2 cells or 0.4 m are kept
    // clear.
    config.walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.AgentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(settings.MaxEdgeLength / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas are counted in cells: 0.3 / (0.2 * 0.2) is 7.5, cut to 7. The merge area below is a
    // fixed cell count, 16 square metres at this cell size, so its real extent changes with
    // CellSize.
    config.minRegionArea = static_cast<int>(settings.MinIslandArea / (config.cs * config.cs));
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = VerticesPerPolygon;
    config.detailSampleDist = 6.0f * config.cs;
    config.detailSampleMaxError = config.ch;
    // A single level floor gives bounds without any height, so the vertical extent of the field
    // comes from the two adjustments that follow: 1.8 above and 0.1 below by default.
    rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
    // Room above the highest floor for the agents' height.
    config.bmax[1] += settings.AgentHeight;
    config.bmin[1] -= config.ch;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    // False turns off Recast's own logging and timing; failures are noticed through the return
    // values.
    rcContext context(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch)) {
        return Fail("making the voxel field");
    }
    // All triangles start as not walkable, because rcMarkWalkableTriangles only writes to those
    // whose slope is within the limit.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount, triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(), triangleCount,
                              *solid, config.walkableClimb)) {
        return Fail("sampling the floors");
    }
    // The order matters: the first filter adds walkable spans, low steps within the climb height,
    // while the next two only remove them, at ledges and under low ceilings. Run last, the first
    // could bring back spans the others had ruled out.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        return Fail("compacting the voxel field");
    }
    // The later stages read only the compact field, so the voxel field's memory is released early.
    solid.reset();
    // Obstacles are cut out before the walkable area shrinks by the agent radius, so that the
    // agents keep that distance from them as they do from the floors' edges. The cut reaches
    // down by the climb height, so that an obstacle standing on a floor takes the floor with it.
    for (const NavObstacleShape& obstacle : geometry.Obstacles) {
        // Room for eight points, the most that AddObstacle stores, packed as x, y, z for Recast.
        float footprint[8 * 3];
        for (int i = 0; i < obstacle.Count; ++i) {
            const Vector3& p = obstacle.Footprint[static_cast<std::size_t>(i)];
            footprint[i * 3 + 0] = p.x;
            footprint[i * 3 + 1] = p.y;
            footprint[i * 3 + 2] = p.z;
        }
        // Fewer than three points enclose no area, as with a box of no width, so such an obstacle
        // cuts nothing. An obstacle from 0 to 2 m clears heights from -0.4 to 2 with the default
        // climb.
        if (obstacle.Count >= 3) {
            rcMarkConvexPolyArea(&context, footprint, obstacle.Count, obstacle.MinY - settings.AgentMaxClimb,
                                 obstacle.MaxY, RC_NULL_AREA, *compact);
        }
    }
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) {
        return Fail("keeping the agent radius from the edges");
    }
    // Regions are grown from the distance field, so it has to be built first, and after the
    // erosion whose edges it measures from. The border size is 0 because the mesh is a single tile
    // with no neighbours to join.
    if (!rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return Fail("dividing the floors into regions");
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        return Fail("tracing the regions' outlines");
    }
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) {
        return Fail("making the polygons");
    }
    // Heights are sampled from the compact field, which is why that field, unlike the voxel field,
    // is kept until here.
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return Fail("making the polygons' height detail");
    }
    // This happens when, for example, obstacles cover the whole floor. It is a valid outcome, so
    // it returns before dtCreateNavMeshData could turn it into a logged failure.
    if (polygons->npolys == 0) {
        return nullptr;
    }
    // Recast leaves the flags to the caller. Detour's standard query filter passes over polygons
    // whose flags are 0, so without this step no path would be found.
    for (int i = 0; i < polygons->npolys; ++i) {
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    }

    // The parameters only point into polygons and detail, which must stay alive until
    // dtCreateNavMeshData has copied them. Fields left at zero mean no off-mesh connections and a
    // tile at position 0, 0.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in metres, so they come from the settings and not from the cell
    // counts in config.
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.AgentMaxClimb;
    // The vertices are stored as whole cells counted from bmin. Detour needs this same origin and
    // the same cell sizes to turn them back into world positions.
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The bounding volume tree lets Detour find the polygons near a point without testing each
    // one.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        return Fail("packing the polygons for Detour");
    }
    std::unique_ptr<NavMesh> mesh = NavMesh::Adopt(data, size);
    if (mesh == nullptr) {
        return Fail("loading the polygons into Detour");
    }
    return mesh;
}

} // namespace Engine
