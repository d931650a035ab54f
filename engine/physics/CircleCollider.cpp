/*
 * The radius is handed out unscaled and with its sign, which the world resolves when it builds the
 * fixture; a changed radius asks for that through ShapeChanged.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/serialization/Fields.h"

namespace Engine {

void CircleCollider::SetRadius(float radius) {
    if (_radius == radius) {
        return;
    }
    _radius = radius;
    ShapeChanged();
}

ColliderShape CircleCollider::Shape() const {
    ColliderShape shape;
    shape.ShapeKind = ColliderShape::Kind::Circle;
    shape.Center = Center();
    shape.Radius = _radius;
    return shape;
}

void CircleCollider::Describe(Fields<CircleCollider>& f) {
    f.Include<Collider>();
    f.Field("_radius", &CircleCollider::_radius);
}

} // namespace Engine
