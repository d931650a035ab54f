/*
 * Turns the registered level geometry into a mesh lazily: a change to floors or obstacles only
 * raises a flag, and the next query or step rebuilds. A rebuild gathers the boxes into a
 * NavMeshGeometry and replaces the mesh only when that differs from the last one built. The crowd
 * walks on the mesh by pointer, so it is dropped before the mesh is replaced and started again
 * after. Agent operations that need a mesh call EnsureMesh first; the others go straight to the
 * crowd.
 */
#include "engine/navigation/NavWorld.h"

#include <algorithm>

#include "engine/math/Color.h"
#include "engine/navigation/NavFloor.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

// Shared by all worlds and outliving them, so settings given before a runtime exists still apply
// to its first mesh.
NavMeshBuildSettings g_settings;
bool g_debugDraw = true;

} // namespace

NavWorld* NavWorld::Current() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (NavWorld* world = runtime->FindService<NavWorld>()) {
        return world;
    }
    return &runtime->AddService(std::make_unique<NavWorld>(PassKey{}));
}

NavWorld* NavWorld::Existing() {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->FindService<NavWorld>() : nullptr;
}

NavWorld::NavWorld(PassKey) {}

NavWorld::~NavWorld() {
    // The components may outlive the world; without a pointer to it, a later
    // NavObstacle::OnDisable, for one, skips Remove.
    _crowd.Detach();
    for (NavFloor* floor : _floors) {
        floor->_world = nullptr;
    }
    for (NavObstacle* obstacle : _obstacles) {
        obstacle->_world = nullptr;
    }
}

const NavMeshBuildSettings& NavWorld::BuildSettings() { return g_settings; }

void NavWorld::SetBuildSettings(const NavMeshBuildSettings& settings) {
    g_settings = settings;
    if (NavWorld* world = Existing()) {
        // The geometry itself may be unchanged, and Rebuild would then keep the mesh made with the
        // old settings.
        world->_hasBuilt = false;
        world->MarkGeometryChanged();
    }
}

bool NavWorld::IsDebugDrawEnabled() { return g_debugDraw; }

void NavWorld::SetDebugDraw(bool enabled) { g_debugDraw = enabled; }

const NavMesh* NavWorld::Mesh() {
    EnsureMesh();
    return _mesh.get();
}

// --- Level geometry and the crowd --------------------------------------------------------------

void NavWorld::Add(NavFloor& floor) {
    _floors.push_back(&floor);
    MarkGeometryChanged();
}

void NavWorld::Remove(NavFloor& floor) {
    _floors.erase(std::remove(_floors.begin(), _floors.end(), &floor), _floors.end());
    MarkGeometryChanged();
}

void NavWorld::Add(NavObstacle& obstacle) {
    _obstacles.push_back(&obstacle);
    MarkGeometryChanged();
}

void NavWorld::Remove(NavObstacle& obstacle) {
    _obstacles.erase(std::remove(_obstacles.begin(), _obstacles.end(), &obstacle), _obstacles.end());
    MarkGeometryChanged();
}

bool NavWorld::EnsureMesh() {
    if (_geometryChanged) {
        Rebuild();
    }
    return _mesh != nullptr;
}

void NavWorld::Rebuild() {
    _geometryChanged = false;
    NavMeshGeometry geometry;
    geometry.Floors.reserve(_floors.size());
    geometry.Obstacles.reserve(_obstacles.size());
    for (const NavFloor* floor : _floors) {
        geometry.AddFloor(floor->WorldCorners());
    }
    for (const NavObstacle* obstacle : _obstacles) {
        geometry.AddObstacle(obstacle->WorldCorners());
    }
    // The lists are compared in registration order: with differing obstacles A and B, toggling B
    // compares equal, while toggling A leaves B, A and builds anew.
    if (_hasBuilt && geometry == _builtGeometry) {
        // Toggled off and on again, say: the mesh stands, and only the agents enabled while it
        // was due still need a place on it.
        _crowd.PlaceWaiting();
        return;
    }
    _crowd.Drop();
    _mesh = NavMeshBuilder::Build(geometry, g_settings);
    _builtGeometry = std::move(geometry);
    _hasBuilt = true;
    ++_buildCount;
    // Runs without a mesh too, and the crowd then clears the agents' paths.
    _crowd.Start(_mesh.get());
}

// --- The agents, in the crowd ---------------------------------------------------------------------

void NavWorld::Add(NavMeshAgent& agent) {
    agent._world = this;
    // When a rebuild is due it will place the agent, so the crowd does not search the outdated
    // mesh.
    _crowd.Add(agent, _geometryChanged);
}

void NavWorld::Remove(NavMeshAgent& agent) {
    if (agent._world != this) {
        return;
    }
    _crowd.Remove(agent);
    agent._world = nullptr;
}

void NavWorld::ApplyParameters(NavMeshAgent& agent) { _crowd.ApplyParameters(agent); }

bool NavWorld::SetDestination(NavMeshAgent& agent, Vector3 target) {
    return EnsureMesh() && _crowd.SetDestination(agent, target);
}

bool NavWorld::SetPath(NavMeshAgent& agent, const NavMeshPath& path) {
    // The result is ignored because the crowd clears the agent's path even when there is no mesh.
    EnsureMesh();
    return _crowd.SetPath(agent, path);
}

void NavWorld::ResetPath(NavMeshAgent& agent) { _crowd.ResetPath(agent); }

bool NavWorld::Warp(NavMeshAgent& agent, Vector3 position) { return EnsureMesh() && _crowd.Warp(agent, position); }

bool NavWorld::CalculatePath(const NavMeshAgent& agent, Vector3 target, NavMeshPath& path) {
    if (!EnsureMesh()) {
        path.ClearCorners();
        return false;
    }
    return _mesh->FindPath(_crowd.Position(agent), target, NavMesh::AllAreas, path);
}

void NavWorld::SetStopped(NavMeshAgent& agent, bool stopped) { _crowd.SetStopped(agent, stopped); }

float NavWorld::RemainingDistance(const NavMeshAgent& agent) const { return _crowd.RemainingDistance(agent); }

Vector3 NavWorld::Velocity(const NavMeshAgent& agent) const { return _crowd.Velocity(agent); }

// --- The frame ----------------------------------------------------------------------------------

void NavWorld::OnBeforeUpdate() { Step(Time::DeltaTime()); }

void NavWorld::Step(float deltaTime) {
    ++_stepCount;
    // The mesh comes first, so that agents waiting for it are placed and move in this same step.
    EnsureMesh();
    _crowd.Step(deltaTime);
    if (g_debugDraw && DebugDraw::IsEnabled()) {
        DrawDebug();
    }
}

void NavWorld::DrawDebug() const {
    if (_mesh != nullptr) {
        _mesh->DrawDebug();
    }
    const Color obstacleColor{0.85f, 0.25f, 0.20f};
    for (const NavObstacleShape& obstacle : _builtGeometry.Obstacles) {
        for (int i = 0; i < obstacle.Count; ++i) {
            const Vector3 a = obstacle.Footprint[static_cast<std::size_t>(i)] + Vector3{0.0f, 0.05f, 0.0f};
            // The modulo closes the outline: with Count 4, i = 3 joins corner 3 to corner 0.
            const Vector3 b =
                obstacle.Footprint[static_cast<std::size_t>((i + 1) % obstacle.Count)] + Vector3{0.0f, 0.05f, 0.0f};
            DebugDraw::Line(a, b, obstacleColor);
        }
    }
    _crowd.DrawDebug();
}

} // namespace Engine
