#pragma once

namespace Engine {

// How far a navigation path gets.
enum class NavMeshPathStatus {
    // It reaches the goal (or the point of the mesh nearest to it).
    PathComplete,
    // It ends where the mesh stops leading towards the goal: the goal lies on a part of the
    // mesh that cannot be reached from the start. It is still followed as far as it goes.
    PathPartial,
    // There is no path: the start or the goal is too far from the mesh, or there is no mesh.
    PathInvalid,
};

} // namespace Engine
