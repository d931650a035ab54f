/*
 * A changed size is stored and passed on through ShapeChanged, so an attached world rebuilds the
 * fixture from Shape; setting an equal size costs nothing.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/serialization/Fields.h"

namespace Engine {

void BoxCollider::SetSize(Vector3 size) {
    if (_size == size) {
        return;
    }
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.ShapeKind = ColliderShape::Kind::Box;
    shape.Center = Center();
    shape.Size = _size;
    return shape;
}

void BoxCollider::Describe(Fields<BoxCollider>& f) {
    f.Include<Collider>();
    f.Field("_size", &BoxCollider::_size);
}

} // namespace Engine
