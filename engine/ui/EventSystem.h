#pragma once

#include <span>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {

class Canvas;
class Node;
class Runtime;

// Carries the pointer input of each frame to the canvases: the mouse (button 0) as pointer 0
// and every touch as pointer FingerId + 1, as downs, moves and ups. It runs in the runtime's
// BeforeUpdate hook, so every Update of the frame already sees the frame's clicks and the
// selected object.
//
// One is enough per game; Current() is the last one enabled.
class EventSystem : public Component {
public:
    static EventSystem* Current();

    // Whether the mouse is over a control of an enabled canvas (a Button, a Slider, any
    // pointer handler that takes pointers): a tap there belongs to the interface.
    bool IsPointerOverGameObject() const;
    // The same for the touch with that finger id.
    bool IsPointerOverGameObject(int fingerId) const;
    // The node of the last control pressed (a Selectable: a Button, Slider or toggle), until
    // a press lands outside every control or that node is destroyed.
    Node* CurrentSelectedGameObject() const { return _currentSelected.Get(); }
    void SetSelectedGameObject(Node* node) { _currentSelected = node; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One frame's routing; the BeforeUpdate hook calls it. Public for tests that drive a
    // canvas without a runtime.
    void Process();

private:
    void RuntimeOnBeforeUpdate();
    void PointerDown(Vector2 position, int pointerId);

    Runtime* _runtime = nullptr;
    WeakRef<Node> _currentSelected;
};

} // namespace Engine
