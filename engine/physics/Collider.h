#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;

namespace Detail {
struct PhysicsBody;
} // namespace Detail

// The outline of a collider on the ground plane, in its node's local space (before the
// node's scale). Box: Size.x by Size.z; Size.y only gives debug drawing its height. Circle:
// Radius, scaled by the larger of the node's x and z scales.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind ShapeKind = Kind::Box;
    Vector3 Center;
    Vector3 Size = Vector3::One();
    float Radius = 0.5f;
};

// A shape on the ground plane (world x and z; y plays no part) that other colliders hit or,
// as a trigger, pass through while it reports them.
//
// A collider moves with the enabled Rigidbody on its own node; without one it is static, an
// obstacle of the level that stays where its node is (moving the node moves it, at the next
// physics step). Colliders on child nodes of a body are bodies of their own.
//
// Triggers: while a collider overlaps a trigger whose layer it reaches (PhysicsLayers), the
// trigger has raised TriggerEntered with it, once; when the overlap ends it raises
// TriggerExited with it, once. Both pass the OTHER collider, whose node's components the
// handler reads. They are raised right after the physics step at whose end the shapes began
// (or stopped) overlapping, exits before entries, and in the same order in every run. Shapes
// that only touch at their edges overlap. A collider that crosses a trigger within a single
// step is not seen by it.
// Disabling or destroying either collider of a pair while they overlap raises the exit at
// once, inside its OnDisable, so that the handler still sees both alive; an entry still
// waiting to be raised is dropped instead. A trigger only sees colliders of dynamic bodies,
// and a collider of a dynamic body sees every trigger: two static or kinematic bodies never
// meet. So the player character is a dynamic body whose velocity is set, not a kinematic one.
//
// Handlers subscribe to the events and must unsubscribe before they go away; they may disable
// or destroy any collider, the trigger itself included, but cannot step the world.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // From 0 to 31 (see PhysicsLayers); other values raise ArgumentError.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    // The shape's centre in the node's local space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    // The enabled Rigidbody that moves this collider, or nullptr while it is static.
    Rigidbody* AttachedRigidbody() const;
    // The outline in the node's local space.
    virtual ColliderShape Shape() const = 0;

    EventSource<Collider&>& TriggerEntered() { return _triggerEntered; }
    EventSource<Collider&>& TriggerExited() { return _triggerExited; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<Collider>& f);

protected:
    Collider() = default;
    // Subclasses call this when their outline changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class TriggerPairs;

    bool _isTrigger = false;
    int _layer = 0;
    Vector3 _center;

    Event<Collider&> _triggerEntered;
    Event<Collider&> _triggerExited;

    // Set while the collider is part of a world.
    PhysicsWorld* _world = nullptr;
    Detail::PhysicsBody* _body = nullptr;
    // Orders a world's pairs the same way in every run.
    std::uint64_t _serial = 0;
};

} // namespace Engine
