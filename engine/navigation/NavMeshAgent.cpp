/*
 * Keeps an agent's settings and path state, and leaves mesh work and movement to the NavWorld
 * joined in OnEnable. The _world pointer decides which way most methods go: when it is null,
 * settings are only stored, and calls that need a mesh fail with an error in the log. The world
 * and its crowd are friends that write the private path fields, which the getters here read. A
 * change to those fields therefore has to agree with ClearPathState and with the stamp
 * RemainingDistance uses for its cache.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/navigation/NavWorld.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"

namespace Engine {

template <>
struct EnumNames<NavAvoidance> {
    static constexpr EnumName<NavAvoidance> Table[] = {{"None", NavAvoidance::None},
                                                       {"Low", NavAvoidance::Low},
                                                       {"Medium", NavAvoidance::Medium},
                                                       {"Good", NavAvoidance::Good},
                                                       {"High", NavAvoidance::High}};
};

namespace {

void NotPlaced(const char* operation) {
    Log::Error(std::string("\"") + operation +
               "\" can only be called on an active agent that has been placed on a NavMesh.");
}

} // namespace

// An agent destroyed while it still belongs to a world has to leave it first, or the world would
// go on working with a dead object.
NavMeshAgent::~NavMeshAgent() {
    if (_world != nullptr) {
        _world->Remove(*this);
    }
}

void NavMeshAgent::Describe(Fields<NavMeshAgent>& f) {
    f.Field("_speed", &NavMeshAgent::_speed)
        .Field("_acceleration", &NavMeshAgent::_acceleration)
        .Field("_angularSpeed", &NavMeshAgent::_angularSpeed)
        .Field("_stoppingDistance", &NavMeshAgent::_stoppingDistance)
        .Field("_radius", &NavMeshAgent::_radius)
        .Field("_height", &NavMeshAgent::_height)
        .Field("_avoidance", &NavMeshAgent::_avoidance)
        .Field("_updateRotation", &NavMeshAgent::_updateRotation)
        .Field("_isStopped", &NavMeshAgent::_isStopped);
}

// The value is clamped and stored before ApplyParameters, which gets only the agent and so must
// find the new value in it. A speed of -2 is stored as 0.
void NavMeshAgent::SetSpeed(float speed) {
    _speed = std::max(0.0f, speed);
    if (_world != nullptr) {
        _world->ApplyParameters(*this);
    }
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = std::max(0.0f, acceleration);
    if (_world != nullptr) {
        _world->ApplyParameters(*this);
    }
}

void NavMeshAgent::SetRadius(float radius) {
    _radius = std::max(0.0f, radius);
    if (_world != nullptr) {
        _world->ApplyParameters(*this);
    }
}

// Unlike speed and radius, the height may not reach zero: SetHeight(0) stores 0.01.
void NavMeshAgent::SetHeight(float height) {
    _height = std::max(0.01f, height);
    if (_world != nullptr) {
        _world->ApplyParameters(*this);
    }
}

void NavMeshAgent::SetAvoidance(NavAvoidance avoidance) {
    _avoidance = avoidance;
    if (_world != nullptr) {
        _world->ApplyParameters(*this);
    }
}

// With the default radius of 0.3 this is 2.2 * 0.3 = 0.66 m; a radius of 0.2 would give 0.44, so
// the 0.6 m minimum applies.
float NavMeshAgent::ParkingDistance() const { return std::max(0.6f, 2.2f * _radius); }

void NavMeshAgent::SetStopped(bool stopped) {
    if (_world != nullptr) {
        _world->SetStopped(*this, stopped);
    } else {
        // Without a world there is no movement to halt, so only the flag is recorded.
        _isStopped = stopped;
    }
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (_world == nullptr || !_world->SetDestination(*this, target)) {
        // Failure on an agent that is on the mesh concerns the target, so it is reported by the
        // return value alone and not logged.
        if (!IsOnNavMesh()) {
            NotPlaced("SetDestination");
        }
        return false;
    }
    return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (_world == nullptr) {
        NotPlaced("SetPath");
        return false;
    }
    return _world->SetPath(*this, path);
}

void NavMeshAgent::ResetPath() {
    if (_world != nullptr) {
        _world->ResetPath(*this);
    } else {
        ClearPathState();
    }
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (_world == nullptr) {
        NotPlaced("Warp");
        return false;
    }
    return _world->Warp(*this, position);
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    if (_world == nullptr) {
        NotPlaced("CalculatePath");
        // The caller may reuse a path object, so corners from an earlier query are removed rather
        // than left to look like this call's result.
        path.ClearCorners();
        return false;
    }
    return _world->CalculatePath(*this, target, path);
}

NavMeshPathStatus NavMeshAgent::PathStatus() const { return _hasPath ? _status : NavMeshPathStatus::PathInvalid; }

Vector3 NavMeshAgent::Destination() const { return _hasPath ? _destination : GetNode().Position(); }

// An arrived agent reports the distance stored in _arrivedRemaining. Otherwise the world works it
// out once per step, and later calls in that step read the cache.
float NavMeshAgent::RemainingDistance() const {
    if (!_hasPath || _world == nullptr) {
        return std::numeric_limits<float>::infinity();
    }
    if (_arrived) {
        return _arrivedRemaining;
    }
    // The stamp is the step count plus one, so that 0 can mean "nothing cached": at step 0 the
    // stamp is 1, and the 0 set by ClearPathState forces a new calculation.
    if (_remainingStamp != _world->StepCount() + 1) {
        _remainingCache = _world->RemainingDistance(*this);
        _remainingStamp = _world->StepCount() + 1;
    }
    return _remainingCache;
}

Vector3 NavMeshAgent::Velocity() const { return _world != nullptr ? _world->Velocity(*this) : Vector3::Zero(); }

// The world is looked up anew at each enabling; if none is running, _world is null and the agent
// stays unplaced.
void NavMeshAgent::OnEnable() {
    _world = NavWorld::Current();
    if (_world != nullptr) {
        _world->Add(*this);
    }
}

void NavMeshAgent::OnDisable() {
    if (_world != nullptr) {
        _world->Remove(*this);
    }
    ClearPathState();
}

// _destination keeps its old value, which Destination() hides while _hasPath is false. _isStopped
// is a setting and is left alone, so a stopped agent is still stopped after being disabled and
// enabled.
void NavMeshAgent::ClearPathState() {
    _hasPath = false;
    _arrived = false;
    _status = NavMeshPathStatus::PathInvalid;
    _requestPartial = false;
    _remainingStamp = 0;
}

} // namespace Engine
