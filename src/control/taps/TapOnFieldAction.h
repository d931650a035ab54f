#pragma once

#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Zelt::Selectable {

// Reports presses and releases on the playing field, not on interface controls, with their
// screen positions (pixels, origin at the bottom-left). A subclass decides each frame whether
// to read the mouse (CheckPC) or a single finger (CheckMobile).
class TapOnFieldAction : public Engine::Component {
public:
    Engine::EventSource<Engine::Vector2>& Began() { return _began; }
    Engine::EventSource<Engine::Vector2>& Ended() { return _ended; }

    // Takes the current event system.
    void Awake() override;
    void Update() override = 0;

protected:
    // The left mouse button went down or up this frame away from the interface.
    void CheckPC();
    // Exactly one finger, away from the interface, went down or was lifted this frame.
    void CheckMobile();

private:
    Engine::Event<Engine::Vector2> _began;
    Engine::Event<Engine::Vector2> _ended;
    Engine::WeakRef<Engine::EventSystem> _eventSystem;
};

} // namespace Zelt::Selectable
