#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine::Detail {

// A point on the target: pixels from the top-left corner.
struct ScreenVertex {
    float X;
    float Y;
    // Smaller is nearer; linear in screen space (-1/z in perspective, z in orthographic).
    float Depth;
};

// What one Render needs to know about the camera and the target.
struct RenderFrame {
    Quaternion CameraRotation;
    Quaternion InverseCameraRotation;
    Vector3 CameraPosition;
    bool Perspective = true;
    // Perspective: 1 / tan(half the field of view). Orthographic: the half height in world units.
    float Focal = 1.0f;
    float OrthographicSize = 1.0f;
    float Aspect = 1.0f;
    float Near = 0.3f;
    float Far = 1000.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    Vector3 ToView(Vector3 world) const { return InverseCameraRotation * (world - CameraPosition); }

    ScreenVertex Project(Vector3 v) const {
        float x = 0.0f;
        float y = 0.0f;
        float depth = 0.0f;
        if (Perspective) {
            const float inverseZ = 1.0f / v.z;
            x = v.x * inverseZ * Focal / Aspect;
            y = v.y * inverseZ * Focal;
            depth = -inverseZ;
        } else {
            x = v.x / (OrthographicSize * Aspect);
            y = v.y / OrthographicSize;
            depth = v.z;
        }
        return {(x + 1.0f) * 0.5f * Width, (1.0f - y) * 0.5f * Height, depth};
    }
};

} // namespace Engine::Detail
