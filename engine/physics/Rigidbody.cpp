/*
 * Keeps a body's settings and passes each change on to the physics world while `_world` is set.
 * Velocity reads then come from the world; without one, the `_velocity` and `_angularVelocity`
 * fields answer instead. Setters therefore write their own field first and call the world second,
 * so values set while detached are kept.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Errors.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Rigidbody::~Rigidbody() {
    // Normally OnDisable has left the world already; this covers an object torn down without it.
    if (_world != nullptr) {
        _world->Detach(*this);
    }
}

void Rigidbody::SetType(RigidbodyType type) {
    if (_type == type) {
        return;
    }
    if (_world != nullptr) {
        // The body made for the new type starts from the velocities the old one had.
        _velocity = _world->Velocity(*this);
        _angularVelocity = _world->AngularVelocity(*this);
    }
    // Set only after the velocities are read back, and before Rebuild. Static then drops them, so
    // a later change to Dynamic starts from rest.
    _type = type;
    if (_type == RigidbodyType::Static) {
        _velocity = Vector3::Zero();
        _angularVelocity = 0.0f;
    }
    if (_world != nullptr) {
        _world->Rebuild(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused too; the old mass stays when this throws.
    if (!(mass > 0.0f)) {
        throw ArgumentError("The mass of a Rigidbody must be greater than 0.");
    }
    _mass = mass;
    if (_world != nullptr) {
        _world->Rebuild(*this);
    }
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    if (_freezeRotation == freeze) {
        return;
    }
    _freezeRotation = freeze;
    if (freeze) {
        _angularVelocity = 0.0f;
    }
    if (_world != nullptr) {
        _world->Rebuild(*this);
    }
}

Vector3 Rigidbody::Velocity() const { return _world != nullptr ? _world->Velocity(*this) : _velocity; }

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Height is dropped: (3, 5, 4) is kept as (3, 0, 4).
    _velocity = _type == RigidbodyType::Static ? Vector3::Zero() : Vector3{velocity.x, 0.0f, velocity.z};
    if (_world != nullptr) {
        _world->SetVelocity(*this, _velocity);
    }
}

float Rigidbody::AngularVelocity() const {
    return _world != nullptr ? _world->AngularVelocity(*this) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(float radiansPerSecond) {
    // The condition is the whole `||`: either a frozen rotation or a static type gives 0.
    _angularVelocity = _freezeRotation || _type == RigidbodyType::Static ? 0.0f : radiansPerSecond;
    if (_world != nullptr) {
        _world->SetAngularVelocity(*this, _angularVelocity);
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_type != RigidbodyType::Dynamic) {
        return;
    }
    if (_world != nullptr) {
        _world->AddForce(*this, force, mode);
        return;
    }
    // Without a body only the changes that take effect at once have anything to act on.
    const Vector3 planar{force.x, 0.0f, force.z};
    // An impulse of 6 along x on a mass of 2 adds 3 to the x velocity. Force and Acceleration need
    // a step to act over, so here they are dropped.
    if (mode == ForceMode::Impulse) {
        _velocity += planar / _mass;
    } else if (mode == ForceMode::VelocityChange) {
        _velocity += planar;
    }
}

void Rigidbody::OnEnable() {
    // Without a runtime there is no world to join, and the fields go on holding the velocities.
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->Attach(*this);
    }
}

void Rigidbody::OnDisable() {
    if (_world != nullptr) {
        _world->Detach(*this);
    }
}

// The velocities are not listed, being state of the running simulation rather than settings.
void Rigidbody::Describe(Fields<Rigidbody>& f) {
    f.Field("_type", &Rigidbody::_type);
    f.Field("_mass", &Rigidbody::_mass);
    f.Field("_freezeRotation", &Rigidbody::_freezeRotation);
}

} // namespace Engine
