/*
 * Wraps a Detour mesh and its query object: Adopt takes over built mesh data, and the searches run
 * on the result. The static CalculatePath and SamplePosition look up the mesh of the current
 * NavWorld and fail when there is none, while FindPath and FindNearest work on the mesh they are
 * called on. Searches on one mesh share its query and work buffers, so they must not overlap.
 * Adopt also sorts the polygon edges once into the two line lists that DrawDebug draws.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DetourNavMesh.h"
#include "DetourNavMeshQuery.h"
#include "engine/math/Color.h"
#include "engine/navigation/NavWorld.h"
#include "engine/render/DebugDraw.h"

namespace Engine {

static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "NavMeshPath keeps Detour's polygon references as 32 bits");

namespace {

constexpr int MaxSearchNodes = 4096;
constexpr int MaxPathPolygons = 512;
constexpr int MaxPathCorners = 256;

// Raised for each mesh adopted successfully, so the first gets 1 and 0 marks a mesh that has not
// got that far.
std::uint64_t g_lastVersion = 0;

// Detour flags are 16 bits wide, so the upper bits of the mask are cut off: -1 becomes 0xffff. A
// polygon passes when it shares at least one flag with the mask, so a mask of 0 matches nothing.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

} // namespace

struct NavMesh::Impl {
    dtNavMesh* Mesh = nullptr;
    dtNavMeshQuery* Query = nullptr;
    std::uint64_t Version = 0;
    // Edges seen from above: the outline of the walkable area, and the seams between polygons.
    std::vector<std::pair<Vector3, Vector3>> Outline;
    std::vector<std::pair<Vector3, Vector3>> Seams;
    // Work space of the searches: made once, so a search allocates nothing.
    std::vector<dtPolyRef> Polygons = std::vector<dtPolyRef>(MaxPathPolygons);
    std::vector<float> Corners = std::vector<float>(MaxPathCorners * 3);

    ~Impl() {
        // The query holds a pointer to the mesh, so it goes first. Both calls accept null, which a
        // half-finished Adopt leaves behind.
        dtFreeNavMeshQuery(Query);
        dtFreeNavMesh(Mesh);
    }

    // The cast picks the const overload of getTile. The mesh is initialised from a single block of
    // data, so tile 0 is the one that holds everything.
    const dtMeshTile* Tile() const { return static_cast<const dtNavMesh*>(Mesh)->getTile(0); }
};

NavMesh::NavMesh() : _impl(std::make_unique<Impl>()) {}

NavMesh::~NavMesh() = default;

// Owns data from the call on, whether it succeeds or not. The block must come from Detour's
// allocator, because dtFree releases it.
std::unique_ptr<NavMesh> NavMesh::Adopt(unsigned char* data, int size) {
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    Impl& impl = *mesh->_impl;
    impl.Mesh = dtAllocNavMesh();
    if (impl.Mesh == nullptr || dtStatusFailed(impl.Mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    impl.Query = dtAllocNavMeshQuery();
    // Once the mesh is initialised, DT_TILE_FREE_DATA makes it the owner of data. A failure here
    // frees the block through ~Impl, and a dtFree as above would free it twice.
    if (impl.Query == nullptr || dtStatusFailed(impl.Query->init(impl.Mesh, MaxSearchNodes))) {
        return nullptr;
    }
    impl.Version = ++g_lastVersion;

    const dtMeshTile* tile = impl.Tile();
    const float lift = 0.03f; // above the floor, so the lines are not lost in it
    auto vertex = [&](unsigned short index) {
        const float* v = &tile->verts[index * 3];
        return Vector3{v[0], v[1] + lift, v[2]};
    };
    for (int i = 0; i < tile->header->polyCount; ++i) {
        const dtPoly& poly = tile->polys[i];
        if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
            continue;
        }
        for (int j = 0; j < poly.vertCount; ++j) {
            const Vector3 from = vertex(poly.verts[j]);
            const Vector3 to = vertex(poly.verts[(j + 1) % poly.vertCount]);
            const unsigned short neighbour = poly.neis[j];
            // Detour stores a neighbour as its index plus one, with 0 for an open edge. Both
            // polygons list a shared edge, so only the lower index records it: between polygons 2
            // and 5, polygon 2 sees 6 - 1 > 2 and adds the seam, while polygon 5 sees 3 - 1 and
            // skips it.
            if (neighbour == 0) {
                impl.Outline.emplace_back(from, to);
            } else if ((neighbour & DT_EXT_LINK) == 0 && neighbour - 1 > i) {
                impl.Seams.emplace_back(from, to);
            }
        }
    }
    return mesh;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    NavWorld* world = NavWorld::Current();
    const NavMesh* mesh = world != nullptr ? world->Mesh() : nullptr;
    if (mesh == nullptr) {
        path.ClearCorners();
        return false;
    }
    return mesh->FindPath(source, target, areaMask, path);
}

bool NavMesh::SamplePosition(Vector3 source, Vector3& hit, float maxDistance, int areaMask) {
    NavWorld* world = NavWorld::Current();
    const NavMesh* mesh = world != nullptr ? world->Mesh() : nullptr;
    // Written as a negation so that NaN is refused along with negative distances.
    if (mesh == nullptr || !(maxDistance >= 0.0f)) {
        return false;
    }
    const dtQueryFilter filter = FilterFor(areaMask);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    const float point[3] = {source.x, source.y, source.z};
    if (dtStatusFailed(mesh->_impl->Query->findNearestPoly(point, extents, &filter, &ref, nearest)) || ref == 0) {
        return false;
    }
    const Vector3 found{nearest[0], nearest[1], nearest[2]};
    // The query searches a box, whose corners lie farther away than maxDistance. With a distance
    // of 1, a point offset by 0.9 in both x and z is inside the box but about 1.27 away, and is
    // refused.
    if (Vector3::Distance(found, source) > maxDistance) {
        return false;
    }
    hit = found;
    return true;
}

// Returns true for a partial path as well, so callers that need to arrive must check the status.
// On failure the path has been cleared.
bool NavMesh::FindPath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const {
    path.ClearCorners();
    Impl& impl = *_impl;
    const dtQueryFilter filter = FilterFor(areaMask);
    const float extents[3] = {SearchExtents.x, SearchExtents.y, SearchExtents.z};
    const float sourcePoint[3] = {source.x, source.y, source.z};
    const float targetPoint[3] = {target.x, target.y, target.z};
    float start[3];
    float end[3];
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    // findNearestPoly succeeds with no polygon when none is in reach: the reference says it.
    impl.Query->findNearestPoly(sourcePoint, extents, &filter, &startRef, start);
    impl.Query->findNearestPoly(targetPoint, extents, &filter, &endRef, end);
    if (startRef == 0 || endRef == 0) {
        return false;
    }
    int count = 0;
    const dtStatus status =
        impl.Query->findPath(startRef, endRef, start, end, &filter, impl.Polygons.data(), &count, MaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) {
        return false;
    }
    // The last polygon is compared too, because a route longer than MaxPathPolygons is cut off
    // before it reaches the goal.
    const bool partial =
        dtStatusDetail(status, DT_PARTIAL_RESULT) || impl.Polygons[static_cast<std::size_t>(count - 1)] != endRef;
    if (partial) {
        // The path ends in the polygon nearest to the goal: at its point nearest to the goal.
        impl.Query->closestPointOnPoly(impl.Polygons[static_cast<std::size_t>(count - 1)], end, end, nullptr);
    }
    int cornerCount = 0;
    impl.Query->findStraightPath(start, end, impl.Polygons.data(), count, impl.Corners.data(), nullptr, nullptr,
                                 &cornerCount, MaxPathCorners);
    path._corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        const float* c = &impl.Corners[static_cast<std::size_t>(i) * 3];
        path._corners.push_back({c[0], c[1], c[2]});
    }
    // Polygon references mean something only in the mesh that issued them, so the version is
    // stored beside them.
    path._polygons.assign(impl.Polygons.begin(), impl.Polygons.begin() + count);
    path._meshVersion = impl.Version;
    path._status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// Unlike SamplePosition, this accepts anything Detour finds within the box, with no check of the
// straight distance. When it returns false, nearest is left untouched.
bool NavMesh::FindNearest(Vector3 point, Vector3 halfExtents, Vector3& nearest) const {
    const dtQueryFilter filter = FilterFor(AllAreas);
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    const float p[3] = {point.x, point.y, point.z};
    float found[3];
    dtPolyRef ref = 0;
    _impl->Query->findNearestPoly(p, extents, &filter, &ref, found);
    if (ref == 0) {
        return false;
    }
    nearest = {found[0], found[1], found[2]};
    return true;
}

int NavMesh::PolygonCount() const { return _impl->Tile()->header->polyCount; }

int NavMesh::VertexCount() const { return _impl->Tile()->header->vertCount; }

// A view into the tile's own memory, valid only while this mesh lives.
std::span<const unsigned char> NavMesh::Data() const {
    const dtMeshTile* tile = _impl->Tile();
    return {tile->data, static_cast<std::size_t>(tile->dataSize)};
}

std::uint64_t NavMesh::Version() const { return _impl->Version; }

void NavMesh::DrawDebug() const {
    if (!DebugDraw::IsEnabled()) {
        return;
    }
    const Color seam{0.45f, 0.75f, 0.95f};
    const Color outline{0.05f, 0.25f, 0.60f};
    for (const auto& [from, to] : _impl->Seams) {
        DebugDraw::Line(from, to, seam);
    }
    for (const auto& [from, to] : _impl->Outline) {
        DebugDraw::Line(from, to, outline);
    }
}

dtNavMesh& NavMesh::Detour() const { return *_impl->Mesh; }

dtNavMeshQuery& NavMesh::Query() const { return *_impl->Query; }

} // namespace Engine
