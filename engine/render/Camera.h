#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Fields.h"

namespace Engine {

enum class Projection { Perspective, Orthographic };

// A camera at its node's world position, looking along the node's forward axis (+z) with the
// node's up axis (+y) up. The world renderer draws what the main camera sees.
//
// The perspective projection uses the vertical field of view; the orthographic one (used for
// isometric views) shows `OrthographicSize` world units from the centre to the top edge. The
// horizontal extent follows the target image's aspect ratio.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& f);

    // The first enabled camera on an active node, in the order they were enabled; nullptr when
    // there is none.
    static Camera* Main();

    Projection GetProjection() const { return _projection; }
    void SetProjection(Projection projection) { _projection = projection; }
    // Vertical, in degrees; default 60.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    // Half the view's height in world units; default 5.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    float NearClipPlane() const { return _near; }
    float FarClipPlane() const { return _far; }
    // Throws ArgumentError unless 0 < near < far.
    void SetClipPlanes(float nearPlane, float farPlane);
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }

    // A world point in view space: x right, y up, z the distance along the view direction.
    Vector3 WorldToView(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Projection _projection = Projection::Perspective;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Color _background{0.19f, 0.30f, 0.47f, 1.0f};
};

} // namespace Engine

template <>
struct Engine::EnumNames<Engine::Projection> {
    static constexpr EnumName<Projection> Table[] = {{"Perspective", Projection::Perspective},
                                                     {"Orthographic", Projection::Orthographic}};
};
