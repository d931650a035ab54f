#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshPathStatus.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Engine {

class NavWorld;
namespace Detail {
class NavCrowd;
} // namespace Detail

// How carefully an agent steers around the agents near it (Detour's sampling of velocities),
// from none to the finest.
enum class NavAvoidance { None, Low, Medium, Good, High };

// Walks its node over the navigation mesh (DetourCrowd underneath): every frame, before Update,
// the agents of the running NavWorld steer along their paths, avoid each other and move their
// nodes (world x and z; y is the mesh's height there), turning them to face where they go.
//
// Enabled, the agent stands on the mesh point nearest to its node (searched within
// NavMesh::SearchExtents); disabling it drops its path, and enabling it again places it anew at
// wherever the node is then. A node moved by other code while the agent is enabled is treated
// the same way (the agent keeps its destination).
//
// Paths are computed at once, in SetDestination and SetPath (building the mesh first if the level
// changed), so no path is ever waited for and PathPending reads false.
//
// Arrival. Steering slows an agent down near its goal, neighbours push it, and one standing on
// the goal keeps others away, so an agent may never be exactly there. It counts as arrived when
// it is within its stopping distance (at least ArrivalTolerance) of the end of its path, or when
// it is within ParkingDistance() of it, or within ParkingDistance() of one that has arrived at
// the same spot, and has not come 2 cm closer for StallTime seconds; and at once when it presses
// against one that has arrived at the same spot. From
// then on RemainingDistance reads at most StoppingDistance, the agent stands still, and it no
// longer pushes or is pushed by others (they steer round it), so a queue of agents cannot lock.
// A stopped agent (SetStopped) stands the same way and keeps its path for when it goes on.
class NavMeshAgent : public Component {
public:
    static constexpr float ArrivalTolerance = 0.1f;
    static constexpr float StallTime = 0.5f;

    NavMeshAgent() = default;
    ~NavMeshAgent() override;
    NavMeshAgent(const NavMeshAgent&) = delete;
    NavMeshAgent& operator=(const NavMeshAgent&) = delete;

    static void Describe(Fields<NavMeshAgent>& f);

    // --- Settings -----------------------------------------------------------------------
    // Top speed in m/s (default 3.5).
    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    // m/s² (default 8).
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    // Degrees per second the node turns towards where it walks (default 120).
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    // Metres (default 0.3); the mesh keeps NavMeshBuildSettings::AgentRadius from walls.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    NavAvoidance Avoidance() const { return _avoidance; }
    void SetAvoidance(NavAvoidance avoidance);
    // Whether the agent turns its node to face where it walks (default true).
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }
    // The distance within which an agent that makes no more progress counts as arrived:
    // 0.6 m, or a little more than two radii, since a neighbour standing on the goal keeps it
    // that far away.
    float ParkingDistance() const;

    // --- Movement -----------------------------------------------------------------------
    bool IsStopped() const { return _isStopped; }
    // A stopped agent stands where it is and keeps its path; unstopped, it goes on along it.
    void SetStopped(bool stopped);
    // Walks to the mesh point nearest to `target`. False (with the path unchanged) when the
    // agent is not on the mesh or no mesh point is near the target; a target that cannot be
    // reached gives a partial path, followed as far as it goes.
    bool SetDestination(Vector3 target);
    // Follows a precomputed path (from CalculatePath, of this agent or of NavMesh), from where
    // the agent is to the path's end, keeping the path's status. False, and the path cleared,
    // when the path is invalid or the agent is not on the mesh.
    bool SetPath(const NavMeshPath& path);
    // Drops the path; the agent slows down and stands.
    void ResetPath();
    // Places the agent at the mesh point nearest to `position` and drops its path. False when
    // no mesh point is near.
    bool Warp(Vector3 position);
    // A path from the agent's position to `target` over all areas; the agent does not move.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;

    // --- State --------------------------------------------------------------------------
    bool IsOnNavMesh() const { return _crowdIndex >= 0; }
    bool PathPending() const { return false; }
    bool HasPath() const { return _hasPath; }
    // PathInvalid while there is no path.
    NavMeshPathStatus PathStatus() const;
    // Where the path ends (on the mesh), or the node's position without a path.
    Vector3 Destination() const;
    // Metres along the path to its end; infinity while there is no path or it is pending.
    float RemainingDistance() const;
    // Whether the agent counts as arrived at the end of its path (see above).
    bool HasArrived() const { return _hasPath && _arrived; }
    Vector3 Velocity() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    friend class Detail::NavCrowd;

    void ClearPathState();

    // Settings.
    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.3f;
    float _height = 1.8f;
    NavAvoidance _avoidance = NavAvoidance::High;
    bool _updateRotation = true;
    bool _isStopped = false;

    // Kept by the world while the agent is enabled.
    NavWorld* _world = nullptr;
    std::size_t _worldSlot = 0;
    int _crowdIndex = -1;
    bool _hasPath = false;
    bool _arrived = false;
    bool _parked = false;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
    // The end of the path, on the mesh.
    Vector3 _destination;
    // The target as asked for, to find it again on a new mesh; and whether the path was
    // partial before (a precomputed path keeps its status).
    Vector3 _requestTarget;
    bool _requestPartial = false;
    // Where the agent last put its node, to notice other code moving it.
    Vector3 _placedAt;
    // Progress towards the goal: the best remaining distance and the time since it improved.
    float _bestRemaining = 0.0f;
    float _stalledFor = 0.0f;
    float _arrivedRemaining = 0.0f;
    // RemainingDistance, worked out once per world step and path.
    mutable float _remainingCache = 0.0f;
    mutable std::uint64_t _remainingStamp = 0;
};

} // namespace Engine
