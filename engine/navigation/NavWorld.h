#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/detail/NavCrowd.h"
#include "engine/scene/RuntimeService.h"

namespace Engine {

class NavFloor;
class NavMesh;
class NavMeshAgent;
class NavMeshPath;
class NavObstacle;
class Runtime;

// The navigation of one runtime: the mesh built from the level geometry of the loaded scenes
// (every enabled NavFloor and NavObstacle), and the crowd (Detour's dtCrowd) that moves every
// enabled NavMeshAgent over it.
//
// Made on first use for Runtime::Current() and owned by that runtime as one of its services, so
// it lives exactly as long as the runtime. Each frame before the BeforeUpdate hook, after the
// physics steps and before every Update, it rebuilds the mesh if the level geometry
// changed (a scene was loaded or unloaded, an obstacle enabled), then steps the crowd by the
// frame's Time::DeltaTime and moves the agents' nodes. Game code therefore sees this frame's
// positions in Update, and destinations set in Update are walked from the next frame on.
//
// A mesh is also built on demand (Mesh(), paths, destinations) when the geometry changed since
// the last one, so a level loaded by code can be queried before its first frame. Agents enabled
// while a new mesh is due are placed on it once it is built, and agents of an old mesh are moved
// to the new one, keeping their destinations.
//
// Once the crowd has grown to the number of agents alive at once, a frame allocates nothing.
class NavWorld final : public RuntimeService {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Navigation;

    // The world of the running runtime, made on first use; nullptr without a runtime.
    static NavWorld* Current();
    // The same, without making one.
    static NavWorld* Existing();

    ~NavWorld() override;
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // How new meshes are built; changing them asks for a new mesh.
    static const NavMeshBuildSettings& BuildSettings();
    static void SetBuildSettings(const NavMeshBuildSettings& settings);
    // Debug drawing of the mesh, the agents and their paths through DebugDraw. On by default,
    // so that switching DebugDraw on shows them; this switch leaves them out of it.
    static bool IsDebugDrawEnabled();
    static void SetDebugDraw(bool enabled);

    // The mesh, built first if the level geometry changed; nullptr without floors.
    const NavMesh* Mesh();
    // Asks for a new mesh before the next query or frame (after moving level geometry).
    void MarkGeometryChanged() { _geometryChanged = true; }
    // The number of meshes built so far.
    int BuildCount() const { return _buildCount; }
    // The level geometry the current mesh was built from.
    const NavMeshGeometry& Geometry() const { return _builtGeometry; }

    std::span<NavMeshAgent* const> Agents() const { return _crowd.Agents(); }
    // One frame of the crowd: what the runtime does with the frame's delta before BeforeUpdate.
    void Step(float deltaTime);
    void OnBeforeUpdate() override;
    // The number of steps taken so far.
    std::uint64_t StepCount() const { return _stepCount; }

    // Registration, by the components' OnEnable and OnDisable.
    void Add(NavFloor& floor);
    void Remove(NavFloor& floor);
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

private:
    friend class NavMeshAgent;
    struct PassKey {};

public:
    explicit NavWorld(PassKey);

private:
    // Builds the mesh if the geometry changed; true when a mesh is there.
    bool EnsureMesh();
    void Rebuild();
    // The agents' operations (see NavMeshAgent), carried out by the crowd once the mesh is
    // up to date.
    void ApplyParameters(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, Vector3 target);
    bool SetPath(NavMeshAgent& agent, const NavMeshPath& path);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, Vector3 position);
    bool CalculatePath(const NavMeshAgent& agent, Vector3 target, NavMeshPath& path);
    void SetStopped(NavMeshAgent& agent, bool stopped);
    float RemainingDistance(const NavMeshAgent& agent) const;
    Vector3 Velocity(const NavMeshAgent& agent) const;
    void DrawDebug() const;

    std::unique_ptr<NavMesh> _mesh;
    // Declared after the mesh, so that it goes first.
    Detail::NavCrowd _crowd;
    NavMeshGeometry _builtGeometry;
    bool _geometryChanged = false;
    bool _hasBuilt = false;
    int _buildCount = 0;
    std::uint64_t _stepCount = 0;
    std::vector<NavFloor*> _floors;
    std::vector<NavObstacle*> _obstacles;
};

} // namespace Engine
