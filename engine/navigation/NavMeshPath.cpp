/*
 * Adds up the distances between neighbouring corners, giving zero for fewer than two, and empties
 * a path back to its default state.
 */
#include "engine/navigation/NavMeshPath.h"

namespace Engine {

float NavMeshPath::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < _corners.size(); ++i) {
        length += Vector3::Distance(_corners[i - 1], _corners[i]);
    }
    return length;
}

void NavMeshPath::ClearCorners() {
    _corners.clear();
    _polygons.clear();
    _meshVersion = 0;
    _status = NavMeshPathStatus::PathInvalid;
}

} // namespace Engine
