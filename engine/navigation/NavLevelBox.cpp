/*
 * Stores a level box and reports each change of it to the world it belongs to, so that the mesh
 * can follow.
 */
#include "engine/navigation/NavLevelBox.h"

#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavWorld.h"
#include "engine/serialization/Fields.h"

namespace Engine {

void NavLevelBox::Describe(Fields<NavLevelBox>& f) {
    f.Field("_center", &NavLevelBox::_center).Field("_size", &NavLevelBox::_size);
}

void NavLevelBox::SetCenter(Vector3 center) {
    _center = center;
    // A box outside any world just keeps the new value.
    if (_world != nullptr) {
        _world->MarkGeometryChanged();
    }
}

void NavLevelBox::SetSize(Vector3 size) {
    _size = size;
    if (_world != nullptr) {
        _world->MarkGeometryChanged();
    }
}

std::array<Vector3, 8> NavLevelBox::WorldCorners() const {
    return NavMeshGeometry::BoxCorners(GetNode(), _center, _size);
}

} // namespace Engine
