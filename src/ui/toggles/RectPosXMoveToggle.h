#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/toggles/AnimationToggle.h"

namespace Zelt::UI::Toggles {

// Slides a rectangle sideways between two positions (a side panel that slides in and out): its
// anchored X moves to _inPosition while the look is on and to _offPosition while it is off,
// over _timeAction seconds of game time. The first frame puts it in place without a move.
class RectPosXMoveToggle : public AnimationToggle {
public:
    // Designer-set fields: _state, _isReverse, _target, _inPosition, _offPosition, _timeAction.
    static void Describe(Engine::Fields<RectPosXMoveToggle>& f);

    void Start() override;

    // Puts the target at the position of isOn at once, stopping a move under way.
    void Set(bool isOn);

protected:
    void Change(bool isOn) override;

private:
    float Position(bool isOn) const { return isOn ? _inPosition : _offPosition; }

    Engine::WeakRef<Engine::RectTransform> _target;
    float _inPosition = 0.0f;
    float _offPosition = 0.0f;
    float _timeAction = 0.25f;
};

} // namespace Zelt::UI::Toggles
