#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPathStatus.h"

namespace Engine {

namespace Detail {
class NavCrowd;
} // namespace Detail

// A path over the navigation mesh: its corners from start to end, and its status. Made by
// NavMesh::CalculatePath or NavMeshAgent::CalculatePath; an agent can follow it later
// (NavMeshAgent::SetPath), which is how paths between fixed points are worked out once.
//
// Besides the corners it keeps the mesh polygons it crosses, which are only valid for the mesh
// it was computed on: an agent given a path of an older mesh walks to the path's end point.
class NavMeshPath {
public:
    NavMeshPath() = default;

    std::span<const Vector3> Corners() const { return _corners; }
    NavMeshPathStatus Status() const { return _status; }
    // The length along the corners.
    float Length() const;
    // Empties the path; its status becomes PathInvalid.
    void ClearCorners();

private:
    friend class NavMesh;
    friend class NavWorld;
    friend class Detail::NavCrowd;

    std::vector<Vector3> _corners;
    std::vector<std::uint32_t> _polygons;
    // The NavMesh::Version of the mesh the polygons belong to.
    std::uint64_t _meshVersion = 0;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
};

} // namespace Engine
