#pragma once

#include <functional>

#include "engine/EngineForward.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Tween.h"

namespace Zelt::UI::SideUI {

// A panel that slides in from an edge of the screen and back out. Subclasses choose the axis;
// _positionMoving holds the shown (x) and the hidden (y) position along it. The callbacks run
// once the slide has finished; a new slide replaces one still running, whose callback is then
// dropped.
class MovableSideUI : public Engine::Component {
public:
    virtual void Show(std::function<void()> callback = {}) = 0;
    virtual void Hide(std::function<void()> callback = {}) = 0;

    Engine::Vector2 PositionMoving() const { return _positionMoving; }

    // Designer-set fields: _sideUI, _offset, _moveTime.
    static void Describe(Engine::Fields<MovableSideUI>& f);

    void OnDestroy() override;

protected:
    MovableSideUI() = default;

    void StopMove();

    Engine::WeakRef<Engine::RectTransform> _sideUI;
    int _offset = 0;
    float _moveTime = 0.25f;
    Engine::Vector2 _positionMoving;
    Engine::Tween _move;
};

} // namespace Zelt::UI::SideUI
