#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Fields.h"

namespace Engine {

class PhysicsWorld;

namespace Detail {
struct PhysicsBody;
} // namespace Detail

// How a body moves.
enum class RigidbodyType {
    // Moved by its velocity, forces and collisions; sees triggers and is stopped by colliders.
    Dynamic,
    // Moved by its velocity only; pushes dynamic bodies, but meets no static collider or
    // trigger.
    Kinematic,
    // Does not move by itself.
    Static,
};

// How AddForce treats its vector.
enum class ForceMode {
    Force,          // newtons, over the next physics step
    Acceleration,   // metres per second squared, over the next physics step, whatever the mass
    Impulse,        // newton seconds, at once
    VelocityChange, // metres per second added at once, whatever the mass
};

template <>
struct EnumNames<RigidbodyType> {
    static constexpr EnumName<RigidbodyType> Table[] = {{"Dynamic", RigidbodyType::Dynamic},
                                                        {"Kinematic", RigidbodyType::Kinematic},
                                                        {"Static", RigidbodyType::Static}};
};

// Makes its node a physics body on the ground plane: the colliders on the same node move with
// it. Each physics step (after FixedUpdate) the body moves, then its node's world x and z and
// its turn about the vertical axis follow; the node's height and its tilt are left alone.
// Moving or turning the node from code puts the body there at the next step.
//
// Velocities are in world axes: the linear one in metres per second with y ignored (read as
// 0), the angular one in radians per second about the world's vertical axis, positive turning
// +z towards +x, as a positive yaw does. Set them directly each step for a character steered
// by input: a dynamic body is then still stopped by walls and sees triggers, which a
// kinematic one would not (see Collider).
//
// A disabled Rigidbody leaves its colliders static. Values set while it is disabled (or
// before it is first enabled) are kept and used when it is enabled.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    RigidbodyType Type() const { return _type; }
    void SetType(RigidbodyType type);
    // Kilograms; only forces and impulses see it. Values of 0 or less raise ArgumentError.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    // Keeps collisions from turning the body, and its angular velocity at 0. Code may still
    // turn its node.
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float radiansPerSecond);
    // Pushes a dynamic body (y ignored); kinematic and static bodies ignore it.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<Rigidbody>& f);

private:
    friend class PhysicsWorld;

    RigidbodyType _type = RigidbodyType::Dynamic;
    float _mass = 1.0f;
    bool _freezeRotation = false;
    // The velocities while there is no body to hold them.
    Vector3 _velocity;
    float _angularVelocity = 0.0f;

    PhysicsWorld* _world = nullptr;
    Detail::PhysicsBody* _body = nullptr;
};

} // namespace Engine
