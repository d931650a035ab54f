#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

struct dtCrowdAgent;

namespace Engine {

class NavMesh;
class NavMeshAgent;
class NavMeshPath;

namespace Detail {

// The agents of one NavWorld and the Detour crowd that moves them over its current mesh: placing
// them, their paths and parameters, and each frame's steering, turning and arrival. The world
// builds the mesh and hands it over with Start; until then, and without a mesh, there is no
// crowd and the agents wait for a place.
class NavCrowd {
public:
    NavCrowd();
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    std::span<NavMeshAgent* const> Agents() const { return _agents; }

    // A crowd over `mesh` (nullptr: none, and every agent's path is cleared) with room for every
    // agent; each one is placed anew, walking on to where it was going.
    void Start(NavMesh* mesh);
    // The agents leave the crowd, before the mesh it walks on goes.
    void Drop();
    // The agents leave for good: they no longer reach their world (it is being destroyed).
    void Detach();
    // Places the agents that wait for a place (enabled while a new mesh was due).
    void PlaceWaiting();

    // `meshDue`: a new mesh is about to be built, which places the agent.
    void Add(NavMeshAgent& agent, bool meshDue);
    void Remove(NavMeshAgent& agent);

    // The agents' operations (see NavMeshAgent).
    void ApplyParameters(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, Vector3 target);
    bool SetPath(NavMeshAgent& agent, const NavMeshPath& path);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, Vector3 position);
    void SetStopped(NavMeshAgent& agent, bool stopped);
    float RemainingDistance(const NavMeshAgent& agent) const;
    // Where the agent stands in the crowd, or its node's position while it has no place.
    Vector3 Position(const NavMeshAgent& agent) const;
    Vector3 Velocity(const NavMeshAgent& agent) const;

    // Moves the nodes that other code moved into the crowd, steps it and moves the agents' nodes.
    void Step(float deltaTime);
    // The agents and the paths of those walking, through DebugDraw.
    void DrawDebug() const;

private:
    struct State;

    // Puts the agent into the crowd at the mesh point nearest to `position`; false if none.
    bool Place(NavMeshAgent& agent, Vector3 position);
    void Unplace(NavMeshAgent& agent);
    // Places the agent in a new crowd at its node and sends it on to where it was going.
    void Reseat(NavMeshAgent& agent);
    // Hands a polygon path to the agent's corridor. `partial`: it does not reach the target.
    bool Follow(NavMeshAgent& agent, std::span<const std::uint32_t> polygons, Vector3 end, bool partial);
    // After the crowd's step: the node's transform, and whether the agent arrived.
    void Settle(NavMeshAgent& agent, float deltaTime);
    void Arrive(NavMeshAgent& agent, float remaining);
    bool TouchesArrivedNeighbour(const NavMeshAgent& agent, const dtCrowdAgent& crowdAgent, float gap) const;

    NavMesh* _mesh = nullptr;
    std::unique_ptr<State> _state;
    std::vector<NavMeshAgent*> _agents;
};

} // namespace Detail

} // namespace Engine
