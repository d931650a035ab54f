#pragma once

#include <memory>

#include "engine/navigation/NavMeshGeometry.h"

namespace Engine {

class NavMesh;

// How a navigation mesh is cut from the level geometry. Lengths in metres.
struct NavMeshBuildSettings {
    // The size of the voxels the floors are sampled in, across and up.
    float CellSize = 0.2f;
    float CellHeight = 0.1f;
    // The agents the mesh is made for: it keeps AgentRadius away from every edge and obstacle,
    // needs AgentHeight of room, and steps up AgentMaxClimb between floors.
    float AgentRadius = 0.3f;
    float AgentHeight = 1.8f;
    float AgentMaxClimb = 0.4f;
    float AgentMaxSlope = 45.0f;
    // Walkable islands smaller than this (square metres) are dropped.
    float MinIslandArea = 0.3f;
    // The longest polygon edge along the mesh's outline.
    float MaxEdgeLength = 12.0f;
};

// Builds navigation meshes with Recast: the floors are sampled into voxels, the obstacles
// footprints are cut out, the rest is shrunk by the agent radius and turned into convex
// polygons in one Detour tile. Deterministic: the same geometry and settings give the same mesh.
class NavMeshBuilder {
public:
    NavMeshBuilder() = delete;

    // The mesh, or nullptr when the geometry has no floor or leaves nothing walkable (a Recast
    // failure is logged as an error and gives nullptr too).
    static std::unique_ptr<NavMesh> Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
};

} // namespace Engine
