#pragma once

#include <cstddef>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/RuntimeService.h"

namespace Engine {

class Collider;
class Rigidbody;
enum class ForceMode;

// The physics of one Runtime, on the ground plane: world x is the simulation's x, world z its
// y, and turns are about the world's vertical axis. Made on first use for Runtime::Current()
// (the first enabled collider or Rigidbody makes it) and owned by that runtime as one of its
// services, so it lives exactly as long as the runtime and serves all its scenes.
//
// Each physics step of the frame loop, after every FixedUpdate and before the AfterPhysicsStep
// hook, the world takes the nodes that code moved, advances by Time::FixedDeltaTime, moves the
// nodes of the bodies, then raises the triggers' exits and entries (see Collider). After
// LateUpdate and the tweens, before the AfterLateUpdate hook, it draws every collider through
// DebugDraw while both DebugDraw and the world's own switch are on: triggers in yellow, static
// colliders in grey, dynamic ones in green, kinematic ones in blue; boxes as wire boxes of their
// height, circles as rings at their centre's height.
//
// Shapes are frictionless, so a body pushed along a wall slides along it, and bodies never
// fall asleep, so a trigger placed over a body that stands still still sees it.
class PhysicsWorld final : public RuntimeService {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Physics;

    // The world of the running Runtime, made on first use; nullptr without a runtime.
    static PhysicsWorld* Current();

    // Whether colliders are drawn while DebugDraw is on (on by default).
    static bool IsDebugDrawEnabled();
    static void SetDebugDraw(bool enabled);

    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One physics step of `seconds` (nothing for 0 or less). The frame loop calls it; tests
    // and benchmarks may call it between frames, but not from a trigger handler, which
    // raises InvalidOperationError.
    void Step(float seconds);
    // Draws the colliders through DebugDraw now.
    void DrawDebug() const;
    void OnAfterPhysicsStep() override;
    void OnAfterLateUpdate() override;

    // Bodies in the simulation: one per node with an enabled collider or Rigidbody.
    std::size_t BodyCount() const;
    // Trigger pairs that overlap now (as last reported).
    std::size_t OverlapCount() const;

private:
    friend class Collider;
    friend class Rigidbody;

    struct Impl;
    struct PassKey {};

public:
    explicit PhysicsWorld(PassKey);

private:
    void Attach(Collider& collider);
    void Detach(Collider& collider, bool raiseExits);
    // Builds the collider's shape again after a change of outline, trigger flag or layer.
    void Rebuild(Collider& collider);
    void Attach(Rigidbody& rigidbody);
    void Detach(Rigidbody& rigidbody);
    // Applies a change of type, mass or rotation freeze.
    void Rebuild(Rigidbody& rigidbody);

    Rigidbody* RigidbodyOf(const Collider& collider) const;
    Vector3 Velocity(const Rigidbody& rigidbody) const;
    void SetVelocity(Rigidbody& rigidbody, Vector3 velocity);
    float AngularVelocity(const Rigidbody& rigidbody) const;
    void SetAngularVelocity(Rigidbody& rigidbody, float radiansPerSecond);
    void AddForce(Rigidbody& rigidbody, Vector3 force, ForceMode mode);

    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
