#pragma once

#include "engine/physics/Collider.h"
#include "engine/serialization/Forward.h"

namespace Engine {

// A circle on the ground plane (an upright cylinder in debug drawing). Its radius grows with
// the larger of the node's x and z scales. A negative radius counts as positive.
class CircleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    ColliderShape Shape() const override;

    static void Describe(Fields<CircleCollider>& f);

private:
    float _radius = 0.5f;
};

} // namespace Engine
