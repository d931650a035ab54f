#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/serialization/Forward.h"

namespace Engine {

// A box of Size.x by Size.z on the ground plane, turned with its node about the vertical axis.
// Size.y is its height in debug drawing only. Negative sizes count as positive.
class BoxCollider : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

    ColliderShape Shape() const override;

    static void Describe(Fields<BoxCollider>& f);

private:
    Vector3 _size = Vector3::One();
};

} // namespace Engine
