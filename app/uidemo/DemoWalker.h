#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Control {
class InputControl;
}

namespace UiDemo {

// Walks its node over the floor as the movement input says, for the interface demo until the
// player's character exists: speed units a second along the input's direction, turned to face
// where it goes, and kept within _radius of the world's origin so that it cannot leave the
// floor. The input is read every frame, after the control updater has sampled it.
class DemoWalker : public Engine::Component {
public:
    // Designer-set fields: _input (the movement input), _speed, _radius (0: no limit).
    static void Describe(Engine::Fields<DemoWalker>& f);

    void Update() override;

private:
    Engine::WeakRef<Zelt::Control::InputControl> _input;
    float _speed = 4.0f;
    float _radius = 0.0f;
};

} // namespace UiDemo
