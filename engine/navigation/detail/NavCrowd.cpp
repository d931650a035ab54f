/*
 * Moves agents over the mesh with Detour's dtCrowd and ties each NavMeshAgent to its crowd entry
 * through _crowdIndex, which is negative while it has none. Start makes the crowd for a mesh and
 * Reseat puts agents in it; SetDestination and SetPath work out polygons and hand them to Follow,
 * which writes them into the crowd agent's corridor. Step places moved nodes anew, updates the
 * crowd and lets Settle copy positions back and decide arrival. An arrived agent keeps _hasPath
 * and is parked, which ApplyParameters works out from the flags.
 */
#include "engine/navigation/detail/NavCrowd.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "DetourCommon.h"
#include "DetourCrowd.h"
#include "DetourNavMesh.h"
#include "DetourNavMeshQuery.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Node.h"

namespace Engine::Detail {

namespace {

// The size a crowd starts from; Start doubles it until every agent fits.
constexpr int InitialCapacity = 128;
// Sizes the crowd's neighbour grid and the box it places agents in.
constexpr float CrowdAgentRadius = 1.0f;
// The crowd's corridors hold this many polygons.
constexpr int MaxPathPolygons = 256;
constexpr int MaxPathCorners = 256;
// An agent closer to its goal by less than this has made no progress.
constexpr float ProgressStep = 0.02f;
// Detour asks for a positive range; this one finds no neighbour, so a parked agent is not pushed.
constexpr float ParkedQueryRange = 0.001f;
// Below this speed (m/s) the node keeps the way it faces.
constexpr float TurningSpeed = 0.1f;
// A node that other code moved further than this (x or z) is placed anew.
constexpr float MovedTolerance = 1e-3f;

constexpr float Infinity = std::numeric_limits<float>::infinity();

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

void SetZero(float* v) { dtVset(v, 0.0f, 0.0f, 0.0f); }

// The length of the corners' polyline from `from`.
float PolylineLength(Vector3 from, const float* corners, int count) {
    float length = 0.0f;
    // A count of zero gives zero. The first stretch runs from the given point, so corners 3 and 7
    // away on one line add 3 + 4 = 7.
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = ToVector(&corners[i * 3]);
        length += Vector3::Distance(from, corner);
        from = corner;
    }
    return length;
}

// How far along its path an agent still is, from the corners the crowd steers by: exact when
// they reach the path's end, otherwise a lower bound (straight on from the last corner).
float CornerDistance(const dtCrowdAgent& agent, bool& exact) {
    const Vector3 position = ToVector(agent.npos);
    // With no corners left to steer by, the straight distance to the corridor's target counts as
    // exact.
    if (agent.ncorners == 0) {
        exact = true;
        return Vector3::Distance(position, ToVector(agent.corridor.getTarget()));
    }
    float length = PolylineLength(position, agent.cornerVerts, agent.ncorners);
    // Detour flags the last corner of the whole path, so the flag is missing when the path goes on
    // beyond the corners the crowd keeps.
    exact = (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    if (!exact) {
        // With corners adding up to 6 and the target 4 further on in a straight line this gives
        // 10, though the real way may bend and be longer.
        length += Vector3::Distance(ToVector(&agent.cornerVerts[(agent.ncorners - 1) * 3]),
                                    ToVector(agent.corridor.getTarget()));
    }
    return length;
}

// Brings an angle into the range -180 to 180, so that a turn takes the short way: 350 gives
// fmod(530, 360) = 170, then -10. fmod keeps the sign of its input, hence the added 360: -190
// gives -10, then 350, then 170.
float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    return (degrees < 0.0f ? degrees + 360.0f : degrees) - 180.0f;
}

void Circle(Vector3 center, float radius, Color color) {
    constexpr int Segments = 12;
    Vector3 previous = center + Vector3{radius, 0.0f, 0.0f};
    for (int i = 1; i <= Segments; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / Segments;
        const Vector3 next = center + Vector3{radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
        DebugDraw::Line(previous, next, color);
        previous = next;
    }
}

} // namespace

// Everything that lives and dies with one dtCrowd. A null _state means there is no crowd, which
// the operations check before they touch Detour.
struct NavCrowd::State {
    dtCrowd* Detour = dtAllocCrowd();
    // The number of agents Detour was initialised for. Growing means making a new State.
    int Capacity = 0;
    // The agents that hold a crowd slot; those too far from the mesh are in _agents but not
    // counted here.
    int Placed = 0;
    dtQueryFilter Filter;
    // Work space, made once: computing a path allocates nothing.
    std::vector<dtPolyRef> Polygons = std::vector<dtPolyRef>(MaxPathPolygons);
    // SetPath joins its route here, apart from Polygons, which SetDestination fills.
    std::vector<dtPolyRef> Joined = std::vector<dtPolyRef>(MaxPathPolygons);
    std::vector<float> Corners = std::vector<float>(MaxPathCorners * 3);

    ~State() { dtFreeCrowd(Detour); }
};

NavCrowd::NavCrowd() { _agents.reserve(InitialCapacity); }

NavCrowd::~NavCrowd() = default;

// For a world that is going away: unlike Drop, it also forgets the agents and takes their world
// from them.
void NavCrowd::Detach() {
    for (NavMeshAgent* agent : _agents) {
        agent->_world = nullptr;
        agent->_crowdIndex = -1;
    }
    _agents.clear();
    _state.reset();
    _mesh = nullptr;
}

// The agents stay listed with their path state, from which Start sends them on over the next mesh.
void NavCrowd::Drop() {
    // The agents leave the crowd before the mesh it walks on goes.
    for (NavMeshAgent* agent : _agents) {
        agent->_crowdIndex = -1;
    }
    _state.reset();
    _mesh = nullptr;
}

// Makes a crowd for the mesh and reseats every listed agent. It runs after Drop for a new mesh,
// and also on the same mesh when the agents outgrow the capacity, replacing a State still in use.
void NavCrowd::Start(NavMesh* mesh) {
    _mesh = mesh;
    if (_mesh == nullptr) {
        for (NavMeshAgent* agent : _agents) {
            agent->ClearPathState();
        }
        return;
    }
    // After Drop there is no State, so the size starts over at 128; 300 agents take it to 256,
    // then 512.
    int capacity = _state != nullptr ? _state->Capacity : InitialCapacity;
    while (static_cast<std::size_t>(capacity) < _agents.size()) {
        capacity *= 2;
    }
    // The old indices belong to the State about to be replaced and would otherwise name slots of
    // the new crowd.
    for (NavMeshAgent* agent : _agents) {
        agent->_crowdIndex = -1;
    }
    _state = std::make_unique<State>();
    _state->Capacity = capacity;
    if (_state->Detour == nullptr || !_state->Detour->init(capacity, CrowdAgentRadius, &_mesh->Detour())) {
        Log::Error("The navigation crowd could not be made.");
        _state.reset();
        return;
    }
    // The avoidance qualities Low, Medium, Good and High, as Detour's own examples set them.
    struct Quality {
        unsigned char Divisions, Rings, Depth;
        float VelocityBias;
    };
    constexpr Quality Qualities[] = {{5, 2, 1, 0.5f}, {5, 2, 2, 0.5f}, {7, 2, 3, 0.5f}, {7, 3, 3, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        // Slot 0 supplies the fields not set here. The first round overwrites it, but only in the
        // four fields that each round sets again.
        dtObstacleAvoidanceParams params = *_state->Detour->getObstacleAvoidanceParams(0);
        params.velBias = Qualities[i].VelocityBias;
        params.adaptiveDivs = Qualities[i].Divisions;
        params.adaptiveRings = Qualities[i].Rings;
        params.adaptiveDepth = Qualities[i].Depth;
        _state->Detour->setObstacleAvoidanceParams(i, &params);
    }
    for (NavMeshAgent* agent : _agents) {
        Reseat(*agent);
    }
}

// The mesh has not changed, so agents already in the crowd keep their slots, unless the crowd is
// too small for all.
void NavCrowd::PlaceWaiting() {
    if (_state == nullptr) {
        return;
    }
    if (static_cast<std::size_t>(_state->Capacity) < _agents.size()) {
        // Start makes a larger crowd and places everyone anew, the waiting agents among them.
        Start(_mesh);
        return;
    }
    for (NavMeshAgent* agent : _agents) {
        if (agent->_crowdIndex < 0) {
            Reseat(*agent);
        }
    }
}

// Places the agent at its node's position; a walking agent then plans the way to its target again,
// and one without a path is merely placed. If no place is found, the path is given up.
void NavCrowd::Reseat(NavMeshAgent& agent) {
    const bool walking = agent._hasPath && !agent._arrived;
    const bool arrived = agent._hasPath && agent._arrived;
    if (!Place(agent, agent.GetNode().Position())) {
        agent.ClearPathState();
        return;
    }
    if (walking) {
        // Read first because SetDestination clears it. A path handed over as partial stays
        // partial, even when the way to its end point is complete.
        const bool partial = agent._requestPartial;
        if (SetDestination(agent, agent._requestTarget) && partial) {
            agent._status = NavMeshPathStatus::PathPartial;
            agent._requestPartial = true;
        }
    } else if (arrived) {
        ApplyParameters(agent); // it stays where it arrived, parked
    }
}

// Puts the agent in the crowd at the nearest mesh point and moves its node there. Expects an agent
// without a crowd slot, since the old index is overwritten and not released.
bool NavCrowd::Place(NavMeshAgent& agent, Vector3 position) {
    if (_state == nullptr) {
        return false;
    }
    const float extents[3] = {NavMesh::SearchExtents.x, NavMesh::SearchExtents.y, NavMesh::SearchExtents.z};
    const float point[3] = {position.x, position.y, position.z};
    float nearest[3];
    dtPolyRef ref = 0;
    // findNearestPoly reports success with no polygon when none is in reach: the reference says it.
    _mesh->Query().findNearestPoly(point, extents, &_state->Filter, &ref, nearest);
    if (ref == 0) {
        Log::Warning("The navigation agent of \"" + agent.GetNode().Name() +
                     "\" is too far from the navigation mesh to be placed on it.");
        return false;
    }
    // Radius and height are enough to add the agent; ApplyParameters fills in the rest, which
    // needs the index.
    dtCrowdAgentParams params{};
    params.radius = agent._radius;
    params.height = agent._height;
    agent._crowdIndex = _state->Detour->addAgent(nearest, &params);
    if (agent._crowdIndex < 0) {
        return false;
    }
    ++_state->Placed;
    ApplyParameters(agent);
    const Vector3 placed = ToVector(nearest);
    agent.GetNode().SetPosition(placed);
    // Step compares the node with this point to notice that other code moved it.
    agent._placedAt = placed;
    return true;
}

// Can be called twice: an index of -1 skips both the removal and the count.
void NavCrowd::Unplace(NavMeshAgent& agent) {
    if (agent._crowdIndex >= 0 && _state != nullptr) {
        _state->Detour->removeAgent(agent._crowdIndex);
        --_state->Placed;
    }
    agent._crowdIndex = -1;
}

// Lists the agent and places it unless a new mesh is due. _worldSlot keeps its index in _agents,
// so Remove needs no search.
void NavCrowd::Add(NavMeshAgent& agent, bool meshDue) {
    agent._worldSlot = _agents.size();
    _agents.push_back(&agent);
    agent.ClearPathState();
    if (meshDue) {
        return; // placed when the new mesh is built
    }
    // Counts agents in the crowd, not listed ones. With 128 of 128 placed, this agent makes at
    // least 129 listed, and Start doubles to 256.
    if (_state != nullptr && _state->Placed >= _state->Capacity) {
        Start(_mesh); // a bigger crowd; every agent, this one too, placed anew
        return;
    }
    Place(agent, agent.GetNode().Position());
}

void NavCrowd::Remove(NavMeshAgent& agent) {
    Unplace(agent);
    const std::size_t slot = agent._worldSlot;
    // The last agent fills the gap, so the order of _agents can change. If the removed agent is
    // itself the last, these lines only rewrite the slot that pop_back drops.
    _agents[slot] = _agents.back();
    _agents[slot]->_worldSlot = slot;
    _agents.pop_back();
}

// Translates the agent's settings and flags into Detour's parameters. It has to run again after a
// change to _isStopped, _hasPath or _arrived, since parking is worked out here and not stored.
void NavCrowd::ApplyParameters(NavMeshAgent& agent) {
    if (agent._crowdIndex < 0 || _state == nullptr) {
        return;
    }
    // A parked agent (stopped, or arrived) stands: it neither steers nor pushes nor is pushed,
    // and the others steer round it.
    const bool parked = agent._isStopped || (agent._hasPath && agent._arrived);
    dtCrowdAgentParams params{};
    params.radius = agent._radius;
    params.height = agent._height;
    params.maxAcceleration = agent._acceleration;
    params.maxSpeed = parked ? 0.0f : agent._speed;
    // Neighbours are looked for within eight radii but at least 1: a radius of 0.5 gives 4, one of
    // 0.1 gives 1.
    params.collisionQueryRange = parked ? ParkedQueryRange : std::max(agent._radius * 8.0f, 1.0f);
    params.pathOptimizationRange = std::max(agent._radius * 30.0f, 1.0f);
    params.separationWeight = parked ? 0.0f : 1.0f;
    params.updateFlags = 0;
    if (!parked) {
        params.updateFlags =
            DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
        if (agent._avoidance != NavAvoidance::None) {
            params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        }
    }
    // With None the type has no effect, as the avoidance flag is off. Other values shift down by
    // one to match the slots set up in Start, which count from 0.
    params.obstacleAvoidanceType =
        agent._avoidance == NavAvoidance::None ? 0 : static_cast<unsigned char>(static_cast<int>(agent._avoidance) - 1);
    params.queryFilterType = 0;
    // Leads TouchesArrivedNeighbour from a Detour neighbour back to its NavMeshAgent.
    params.userData = &agent;
    _state->Detour->updateAgentParameters(agent._crowdIndex, &params);
    if (parked) {
        dtCrowdAgent* crowdAgent = _state->Detour->getEditableAgent(agent._crowdIndex);
        // A top speed of zero alone would brake the agent only as fast as its acceleration allows;
        // clearing the velocities stops it at once.
        SetZero(crowdAgent->vel);
        SetZero(crowdAgent->dvel);
        SetZero(crowdAgent->nvel);
    }
}

// Finds the mesh point nearest the target, plans a corridor from the agent's polygon and hands it
// to Follow. On false the agent keeps the path it had.
bool NavCrowd::SetDestination(NavMeshAgent& agent, Vector3 target) {
    if (agent._crowdIndex < 0 || _state == nullptr) {
        return false;
    }
    dtNavMeshQuery& query = _mesh->Query();
    const float extents[3] = {NavMesh::SearchExtents.x, NavMesh::SearchExtents.y, NavMesh::SearchExtents.z};
    const float point[3] = {target.x, target.y, target.z};
    float end[3];
    dtPolyRef endRef = 0;
    query.findNearestPoly(point, extents, &_state->Filter, &endRef, end);
    if (endRef == 0) {
        return false;
    }
    const dtCrowdAgent* crowdAgent = _state->Detour->getAgent(agent._crowdIndex);
    // The corridor begins with the polygon the agent stands on, so the start needs no search.
    const dtPolyRef startRef = crowdAgent->corridor.getFirstPoly();
    if (startRef == 0) {
        return false;
    }
    int count = 0;
    const dtStatus status = query.findPath(startRef, endRef, crowdAgent->npos, end, &_state->Filter,
                                           _state->Polygons.data(), &count, MaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) {
        return false;
    }
    const dtPolyRef last = _state->Polygons[static_cast<std::size_t>(count - 1)];
    // For a goal out of reach Detour succeeds with a partial result that leads as near as it can.
    // Comparing the last polygon also catches a route that ran out of room at MaxPathPolygons.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || last != endRef;
    if (partial) {
        query.closestPointOnPoly(last, end, end, nullptr);
    }
    if (!Follow(agent, {_state->Polygons.data(), static_cast<std::size_t>(count)}, ToVector(end), partial)) {
        return false;
    }
    // Keeps the target as asked for, not the point found on the mesh, so that Reseat can look for
    // it afresh on a new mesh.
    agent._requestTarget = target;
    agent._requestPartial = false;
    return true;
}

// Reuses the path's polygons when they belong to this mesh, joined to where the agent stands;
// otherwise only the end point counts. Unlike SetDestination, a failure leaves the agent without a
// path.
bool NavCrowd::SetPath(NavMeshAgent& agent, const NavMeshPath& path) {
    if (_mesh == nullptr || agent._crowdIndex < 0 || path._status == NavMeshPathStatus::PathInvalid ||
        path._corners.empty()) {
        ResetPath(agent);
        return false;
    }
    const bool partial = path._status == NavMeshPathStatus::PathPartial;
    const Vector3 end = path._corners.back();
    auto walkToEnd = [&] {
        // The polygons are of no use here: the path's end is all that is left of it.
        if (!SetDestination(agent, end)) {
            ResetPath(agent);
            return false;
        }
        if (partial) {
            agent._status = NavMeshPathStatus::PathPartial;
        }
        agent._requestPartial = partial;
        return true;
    };
    // Polygon references mean nothing on another mesh, so the version has to match before one is
    // used.
    if (path._meshVersion != _mesh->Version() || path._polygons.empty()) {
        return walkToEnd();
    }
    const dtCrowdAgent* crowdAgent = _state->Detour->getAgent(agent._crowdIndex);
    const dtPolyRef startRef = crowdAgent->corridor.getFirstPoly();
    const auto& polygons = path._polygons;
    std::size_t joined = 0;
    // With path polygons A, B, C, D and the agent on C, the route becomes C, D; what lies behind
    // is left out.
    const auto onPath = std::find(polygons.begin(), polygons.end(), startRef);
    if (onPath != polygons.end()) {
        // The agent stands on the path already: it goes on from its polygon.
        for (auto it = onPath; it != polygons.end() && joined < _state->Joined.size(); ++it) {
            _state->Joined[joined++] = *it;
        }
    } else {
        // The agent stands beside the path's start: a short way there first, then the path.
        const Vector3 start = path._corners.front();
        const float startPoint[3] = {start.x, start.y, start.z};
        int count = 0;
        const dtStatus status =
            _mesh->Query().findPath(startRef, polygons.front(), crowdAgent->npos, startPoint, &_state->Filter,
                                    _state->Joined.data(), &count, MaxPathPolygons);
        if (dtStatusFailed(status) || count == 0 ||
            _state->Joined[static_cast<std::size_t>(count - 1)] != polygons.front()) {
            return walkToEnd();
        }
        // Drops the shared polygon, which the loop adds again: a way X, Y, A and a path A, B
        // become X, Y, A, B.
        joined = static_cast<std::size_t>(count - 1);
        for (std::size_t i = 0; i < polygons.size() && joined < _state->Joined.size(); ++i) {
            _state->Joined[joined++] = polygons[i];
        }
    }
    const bool cut = joined < polygons.size() && _state->Joined[joined - 1] != polygons.back();
    Vector3 followEnd = end;
    if (cut) {
        float nearest[3];
        const float endPoint[3] = {end.x, end.y, end.z};
        _mesh->Query().closestPointOnPoly(_state->Joined[joined - 1], endPoint, nearest, nullptr);
        followEnd = ToVector(nearest);
    }
    if (!Follow(agent, {_state->Joined.data(), joined}, followEnd, partial || cut)) {
        ResetPath(agent);
        return false;
    }
    agent._requestTarget = end;
    agent._requestPartial = partial;
    return true;
}

// Writes the route into the crowd agent's corridor and starts its progress afresh. The first
// polygon must be the one the agent stands on. False comes back before anything has changed.
bool NavCrowd::Follow(NavMeshAgent& agent, std::span<const std::uint32_t> polygons, Vector3 end, bool partial) {
    dtCrowdAgent* crowdAgent = _state->Detour->getEditableAgent(agent._crowdIndex);
    if (crowdAgent == nullptr || polygons.empty()) {
        return false;
    }
    const float target[3] = {end.x, end.y, end.z};
    // What dtCrowd itself does once a path is found, without its path queue: the path is
    // there at once, and an incomplete path is not planned again and again.
    crowdAgent->corridor.setCorridor(target, polygons.data(), static_cast<int>(polygons.size()));
    crowdAgent->boundary.reset();
    crowdAgent->partial = partial;
    crowdAgent->targetRef = polygons.back();
    dtVcopy(crowdAgent->targetPos, target);
    crowdAgent->targetPathqRef = DT_PATHQ_INVALID;
    crowdAgent->targetReplan = false;
    crowdAgent->targetReplanTime = 0.0f;
    crowdAgent->targetState = DT_CROWDAGENT_TARGET_VALID;
    // The crowd's update would find the corners too; doing it now lets RemainingDistance answer
    // before the next step.
    crowdAgent->ncorners =
        crowdAgent->corridor.findCorners(crowdAgent->cornerVerts, crowdAgent->cornerFlags, crowdAgent->cornerPolys,
                                         DT_CROWDAGENT_MAX_CORNERS, &_mesh->Query(), &_state->Filter);
    agent._hasPath = true;
    agent._arrived = false;
    agent._status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    agent._destination = end;
    // Any finite distance beats infinity, so the first check in Settle sets the mark to improve
    // on.
    agent._bestRemaining = Infinity;
    agent._stalledFor = 0.0f;
    agent._remainingStamp = 0;
    // _arrived has just been cleared, so an agent parked by arrival gets its speed back here,
    // unless it is stopped.
    ApplyParameters(agent);
    return true;
}

void NavCrowd::ResetPath(NavMeshAgent& agent) {
    if (agent._crowdIndex >= 0 && _state != nullptr) {
        _state->Detour->resetMoveTarget(agent._crowdIndex);
    }
    agent.ClearPathState();
    // Comes last because parking depends on the state just cleared.
    ApplyParameters(agent);
}

bool NavCrowd::Warp(NavMeshAgent& agent, Vector3 position) {
    if (_state == nullptr) {
        return false;
    }
    Vector3 nearest;
    // Checked before the agent gives up its slot, so a position out of reach leaves the agent and
    // its path as they were.
    if (!_mesh->FindNearest(position, NavMesh::SearchExtents, nearest)) {
        return false;
    }
    Unplace(agent);
    agent.ClearPathState();
    return Place(agent, position);
}

void NavCrowd::SetStopped(NavMeshAgent& agent, bool stopped) {
    if (agent._isStopped == stopped) {
        return;
    }
    agent._isStopped = stopped;
    // The stall clock and best distance start over, so progress after a pause is not measured
    // against what came before it.
    agent._stalledFor = 0.0f;
    agent._bestRemaining = Infinity;
    ApplyParameters(agent);
}

// Infinity stands for an agent that is not in the crowd or has no valid target. That includes an
// arrived one, since Arrive resets the target.
float NavCrowd::RemainingDistance(const NavMeshAgent& agent) const {
    if (agent._crowdIndex < 0 || _state == nullptr) {
        return Infinity;
    }
    const dtCrowdAgent& crowdAgent = *_state->Detour->getAgent(agent._crowdIndex);
    if (crowdAgent.targetState != DT_CROWDAGENT_TARGET_VALID) {
        return Infinity;
    }
    bool exact = false;
    const float nearby = CornerDistance(crowdAgent, exact);
    // Near the end the steering corners are enough; only a path that goes on beyond them needs the
    // full straight path.
    if (exact) {
        return nearby;
    }
    int count = 0;
    const dtPathCorridor& corridor = crowdAgent.corridor;
    _mesh->Query().findStraightPath(crowdAgent.npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                                    _state->Corners.data(), nullptr, nullptr, &count, MaxPathCorners);
    // The straight path begins at the agent's own position, so its first stretch adds next to
    // nothing.
    return PolylineLength(ToVector(crowdAgent.npos), _state->Corners.data(), count);
}

// An agent outside the crowd is taken to be where its node is.
Vector3 NavCrowd::Position(const NavMeshAgent& agent) const {
    return agent._crowdIndex >= 0 && _state != nullptr ? ToVector(_state->Detour->getAgent(agent._crowdIndex)->npos)
                                                       : agent.GetNode().Position();
}

Vector3 NavCrowd::Velocity(const NavMeshAgent& agent) const {
    if (agent._crowdIndex < 0 || _state == nullptr) {
        return Vector3::Zero();
    }
    return ToVector(_state->Detour->getAgent(agent._crowdIndex)->vel);
}

void NavCrowd::Step(float deltaTime) {
    // With a delta of zero or less nothing moves, and the nodes are neither checked nor written.
    if (_state != nullptr && deltaTime > 0.0f) {
        // Nodes that other code moved: the agent goes there, still bound where it was going.
        for (std::size_t i = 0; i < _agents.size(); ++i) {
            NavMeshAgent& agent = *_agents[i];
            if (agent._crowdIndex < 0) {
                continue;
            }
            const Vector3 at = agent.GetNode().Position();
            // Height is left out: a node moved only up or down is not placed anew, and Settle puts
            // it back at the crowd's height.
            if (std::abs(at.x - agent._placedAt.x) > MovedTolerance ||
                std::abs(at.z - agent._placedAt.z) > MovedTolerance) {
                Unplace(agent);
                // An agent that is not walking forgets its path here, or Reseat would park it at
                // the new place as arrived.
                if (!agent._hasPath || agent._arrived) {
                    agent.ClearPathState();
                }
                Reseat(agent);
            }
        }
        _state->Detour->update(deltaTime, nullptr);
        for (NavMeshAgent* agent : _agents) {
            if (agent->_crowdIndex >= 0) {
                Settle(*agent, deltaTime);
            }
        }
    }
}

// Carries one agent's crowd result over to its node, then decides on arrival: at the goal, against
// an arrived neighbour, or after stalling long enough.
void NavCrowd::Settle(NavMeshAgent& agent, float deltaTime) {
    const dtCrowdAgent& crowdAgent = *_state->Detour->getAgent(agent._crowdIndex);
    Node& node = agent.GetNode();
    const Vector3 position = ToVector(crowdAgent.npos);
    node.SetPosition(position);
    agent._placedAt = position;

    const Vector3 velocity = ToVector(crowdAgent.vel);
    if (agent._updateRotation && velocity.x * velocity.x + velocity.z * velocity.z > TurningSpeed * TurningSpeed) {
        constexpr float Degrees = 57.29578f;
        const Vector3 forward = node.Forward();
        // Angles run from +z towards +x, so a forward of (1, 0, 0) is 90 degrees.
        const float current = std::atan2(forward.x, forward.z) * Degrees;
        const float wanted = std::atan2(velocity.x, velocity.z) * Degrees;
        // At 120 degrees per second and a step of 0.1 s the limit is 12, so a node facing 0 that
        // wants 90 turns to 12.
        const float limit = agent._angularSpeed * deltaTime;
        const float turn = std::clamp(WrapDegrees(wanted - current), -limit, limit);
        node.SetRotation(Quaternion::Euler(0.0f, current + turn, 0.0f));
    }

    if (!agent._hasPath || agent._arrived || agent._isStopped || crowdAgent.targetState != DT_CROWDAGENT_TARGET_VALID) {
        return;
    }
    bool exact = false;
    const float remaining = CornerDistance(crowdAgent, exact);
    // Needs the exact distance: a lower bound could look near while the real way round is long.
    if (exact && remaining <= std::max(agent._stoppingDistance, NavMeshAgent::ArrivalTolerance)) {
        Arrive(agent, remaining);
        return;
    }
    // Pressed against one that already stands at the same spot, it is as close as it will get:
    // waiting for it to stall would take seconds, since it keeps creeping round the other.
    if (TouchesArrivedNeighbour(agent, crowdAgent, ProgressStep * 10.0f)) {
        Arrive(agent, remaining);
        return;
    }
    // Only a gain of more than 0.02 on the best so far counts: after 1.00, 0.99 keeps the clock
    // running and 0.97 resets it. Measured against the last value instead, swinging back and forth
    // would pass for progress.
    if (remaining < agent._bestRemaining - ProgressStep) {
        agent._bestRemaining = remaining;
        agent._stalledFor = 0.0f;
        return;
    }
    agent._stalledFor += deltaTime;
    // Stalled: near enough, or held off by the ones that stand at the spot already (arrived
    // agents keep a margin round them, so the ring behind them never quite touches).
    if (agent._stalledFor >= NavMeshAgent::StallTime &&
        (remaining <= agent.ParkingDistance() || TouchesArrivedNeighbour(agent, crowdAgent, agent.ParkingDistance()))) {
        Arrive(agent, remaining);
    }
}

bool NavCrowd::TouchesArrivedNeighbour(const NavMeshAgent& agent, const dtCrowdAgent& crowdAgent, float gap) const {
    // Agents sent to one spot gather round the first one there; each that can get no closer and
    // stands against one that arrived at the same spot has got as far as it can.
    for (int i = 0; i < crowdAgent.nneis; ++i) {
        // The neighbour's idx is a crowd slot, not a place in _agents.
        const dtCrowdAgent* neighbour = _state->Detour->getAgent(crowdAgent.neis[i].idx);
        const auto* other = static_cast<const NavMeshAgent*>(neighbour->params.userData);
        if (other == nullptr || !other->_hasPath || !other->_arrived) {
            continue;
        }
        const float touching = agent._radius + other->_radius + gap;
        // Both must hold: close enough, and sent to nearly the same spot. With two radii of 0.5
        // and a gap of 0.2 the centres may be up to 1.2 apart.
        if (Vector3::Distance(ToVector(crowdAgent.npos), ToVector(neighbour->npos)) <= touching &&
            Vector3::Distance(agent._destination, other->_destination) <= agent.ParkingDistance()) {
            return true;
        }
    }
    return false;
}

// Sets _arrived and leaves _hasPath alone, the pair that makes ApplyParameters park the agent, so
// the flag has to be set before that call.
void NavCrowd::Arrive(NavMeshAgent& agent, float remaining) {
    agent._arrived = true;
    // Held to the stopping distance: an agent halted by others at 1.5 with a stopping distance of
    // 0.5 records 0.5.
    agent._arrivedRemaining = std::min(remaining, agent._stoppingDistance);
    _state->Detour->resetMoveTarget(agent._crowdIndex);
    ApplyParameters(agent);
}

void NavCrowd::DrawDebug() const {
    if (_state == nullptr) {
        return;
    }
    const Color walking{0.20f, 0.80f, 0.30f};
    const Color parked{0.55f, 0.55f, 0.55f};
    const Color pathColor{0.95f, 0.85f, 0.15f};
    // Raises the lines a little above the surface the agents stand on.
    const Vector3 lift{0.0f, 0.06f, 0.0f};
    for (const NavMeshAgent* agent : _agents) {
        if (agent->_crowdIndex < 0) {
            continue;
        }
        const dtCrowdAgent& crowdAgent = *_state->Detour->getAgent(agent->_crowdIndex);
        const Vector3 position = ToVector(crowdAgent.npos) + lift;
        const bool moving = agent->_hasPath && !agent->_arrived && !agent->_isStopped;
        Circle(position, agent->_radius, moving ? walking : parked);
        // Agents that stand get a ring but no path line.
        if (!moving || crowdAgent.targetState != DT_CROWDAGENT_TARGET_VALID) {
            continue;
        }
        int count = 0;
        const dtPathCorridor& corridor = crowdAgent.corridor;
        // Uses the same Corners buffer as RemainingDistance, so its contents last only until the
        // next such call.
        _mesh->Query().findStraightPath(crowdAgent.npos, corridor.getTarget(), corridor.getPath(),
                                        corridor.getPathCount(), _state->Corners.data(), nullptr, nullptr, &count,
                                        MaxPathCorners);
        Vector3 from = position;
        for (int i = 0; i < count; ++i) {
            const Vector3 to = ToVector(&_state->Corners[static_cast<std::size_t>(i) * 3]) + lift;
            DebugDraw::Line(from, to, pathColor);
            from = to;
        }
    }
}

} // namespace Engine::Detail
