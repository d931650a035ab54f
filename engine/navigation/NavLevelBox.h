#pragma once

#include <array>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Engine {

class NavWorld;

// The box of a piece of level geometry (NavFloor, NavObstacle): given in its node's local
// space, a unit box at the origin unless set otherwise, so that a node scaled like the shape it
// shows takes the same room in the navigation mesh.
//
// The box is read when the mesh is built. Changing it here, or enabling and disabling the
// component, asks for a new mesh; after moving the node, call NavWorld::MarkGeometryChanged.
class NavLevelBox : public Component {
public:
    static void Describe(Fields<NavLevelBox>& f);

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    // The box's corners in world space (see NavMeshGeometry::BoxCorners).
    std::array<Vector3, 8> WorldCorners() const;

protected:
    friend class NavWorld;

    NavLevelBox() = default;

    // The world this box is part of while it is enabled.
    NavWorld* _world = nullptr;

private:
    Vector3 _center;
    Vector3 _size = Vector3::One();
};

} // namespace Engine
