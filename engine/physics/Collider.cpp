/*
 * Ties a collider component to the physics world while it is enabled. Enabling attaches it, which
 * sets _world and _body, and disabling detaches it again. A setter that really changes a value has
 * the world build the fixture anew; outside a world it only stores the value for the next attach.
 */
#include "engine/physics/Collider.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"

namespace Engine {

Collider::~Collider() {
    // Normally OnDisable has left the world already; this covers an object torn down without it.
    if (_world != nullptr) {
        // No exits are raised: the derived part of the object is gone by now, so no handler may be
        // given it.
        _world->Detach(*this, false);
    }
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) {
        return;
    }
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::SetLayer(int layer) {
    PhysicsLayers::Check(layer);
    if (_layer == layer) {
        return;
    }
    _layer = layer;
    // The new fixture makes Box2D ask the layer filter again; contacts that exist already would
    // otherwise keep the old answer.
    ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
    if (_center == center) {
        return;
    }
    _center = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const { return _world != nullptr ? _world->RigidbodyOf(*this) : nullptr; }

void Collider::ShapeChanged() {
    if (_world != nullptr) {
        _world->Rebuild(*this);
    }
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        // A scene file may have set any number.
        if (_layer < 0 || _layer >= PhysicsLayers::Count) {
            Log::Error("The collider on \"" + GetNode().Name() + "\" has the layer " + std::to_string(_layer) +
                       ", which is not from 0 to 31; it takes layer 0.");
            _layer = 0;
        }
        world->Attach(*this);
    }
}

void Collider::OnDisable() {
    if (_world != nullptr) {
        _world->Detach(*this, true);
    }
}

void Collider::Describe(Fields<Collider>& f) {
    f.Field("_isTrigger", &Collider::_isTrigger);
    f.Field("_layer", &Collider::_layer);
    f.Field("_center", &Collider::_center);
}

} // namespace Engine
