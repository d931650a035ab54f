#pragma once

#include <memory>
#include <string>

#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Sound {

class Audio;

// The click of the interface: in each frame in which a pointer (the mouse or a finger) goes
// down over the interface on a button, it plays the click sound through Audio and raises
// Clicked. Toggles in this game are buttons that drive a switch, so they click too; a press
// on a slider, a scroll view or on no control at all does not.
//
// It relies on the event system having taken the frame's presses before Update (it does so
// in the frame's first hook), so the selected object is the one just pressed.
class TapOnButton : public Engine::Component {
public:
    // Designer-set fields: _eventSystem (default: the current one), _clip (the name of the
    // sound under data/Sounds/, loaded when the component wakes), _audio (default: the
    // Audio singleton).
    static void Describe(Engine::Fields<TapOnButton>& f);

    // Raised on every press on a button, whether sounds are on or not.
    Engine::EventSource<>& Clicked() { return _clicked; }

    // Uses this clip in place of the one named by _clip.
    void SetClip(std::shared_ptr<Engine::AudioClip> clip);
    const std::shared_ptr<Engine::AudioClip>& Clip() const { return _clip; }

    void Awake() override;
    void Update() override;

private:
    static bool PointerWentDownOverInterface(const Engine::EventSystem& eventSystem);

    Engine::WeakRef<Engine::EventSystem> _eventSystem;
    std::string _clipName;
    std::shared_ptr<Engine::AudioClip> _clip;
    Engine::WeakRef<Audio> _audio;
    Engine::Event<> _clicked;
};

} // namespace Zelt::Sound
