/*
 * Holds the view settings of a camera and keeps the list from which the main camera is chosen.
 * OnEnable and OnDisable maintain that list, Main reads its front, and the setters reject values
 * that a projection cannot use.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"

namespace Engine {

namespace {

// Enabled cameras in the order they were enabled. Cameras leave it in OnDisable, which runs
// before they are destroyed, so it never holds a dangling pointer.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

Camera* Camera::Main() {
    const auto& cameras = EnabledCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too; the
    // other setters do the same.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        throw ArgumentError("The field of view must be between 0 and 180 degrees.");
    }
    _fieldOfView = degrees;
}

void Camera::SetOrthographicSize(float size) {
    if (!(size > 0.0f)) {
        throw ArgumentError("The orthographic size must be positive.");
    }
    _orthographicSize = size;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    if (!(nearPlane > 0.0f && farPlane > nearPlane)) {
        throw ArgumentError("The clip planes need 0 < near < far.");
    }
    _near = nearPlane;
    _far = farPlane;
}

Vector3 Camera::WorldToView(Vector3 world) const {
    const Node& node = GetNode();
    // Position comes off first, then the rotation is undone; the node's scale plays no part. An
    // unrotated camera at (0, 0, -10) sees the point (0, 2, 5) at (0, 2, 15).
    return node.Rotation().Inverse() * (world - node.Position());
}

// Joins at the back, so a main camera that is switched off and on again ends up behind the others.
void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

void Camera::Describe(Fields<Camera>& f) {
    f.Field("_projection", &Camera::_projection);
    f.Field("_fieldOfView", &Camera::_fieldOfView);
    f.Field("_orthographicSize", &Camera::_orthographicSize);
    f.Field("_near", &Camera::_near);
    f.Field("_far", &Camera::_far);
    f.Field("_background", &Camera::_background);
}

} // namespace Engine
