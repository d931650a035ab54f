#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Engine {

class RectTransform;

// Something the canvas draws over its node's RectTransform: the base of Image and Text.
// A node carries at most one graphic; the canvas looks at the first one.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& f);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Whether pointer hit tests stop at this graphic. Decorations that must not swallow taps
    // turn it off.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The RectTransform of its node, or nullptr when the node has none (then it is neither
    // drawn nor hit).
    RectTransform* GetRectTransform() const;

protected:
    Graphic() = default;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

} // namespace Engine
