/*
 * Each frame, checks for a new press over the interface, then for a Button on the selected node,
 * and only then plays the clip and raises Clicked. Several fingers landing in one frame still give
 * one click.
 */
#include "audio/TapOnButton.h"

#include <utility>

#include "audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace Zelt::Sound {

void TapOnButton::Describe(Engine::Fields<TapOnButton>& f) {
    f.Field("_eventSystem", &TapOnButton::_eventSystem);
    // The key "_clip" fills the name; Awake turns it into the clip, unless SetClip has already
    // given one.
    f.Field("_clip", &TapOnButton::_clipName);
    f.Field("_audio", &TapOnButton::_audio);
}

void TapOnButton::SetClip(std::shared_ptr<Engine::AudioClip> clip) { _clip = std::move(clip); }

void TapOnButton::Awake() {
    if (_clip == nullptr && !_clipName.empty()) {
        _clip = Engine::AudioClip::Load(_clipName);
    }
}

void TapOnButton::Update() {
    const Engine::EventSystem* eventSystem = _eventSystem.Get();
    if (eventSystem == nullptr) {
        // Not stored, so the current event system is asked for again each frame.
        eventSystem = Engine::EventSystem::Current();
    }
    if (eventSystem == nullptr || !PointerWentDownOverInterface(*eventSystem)) {
        return;
    }
    const Engine::Node* selected = eventSystem->CurrentSelectedGameObject();
    if (selected == nullptr || selected->GetComponent<Engine::Button>() == nullptr) {
        return;
    }
    // Looked up at the first press, so Audio need not exist when this component wakes.
    if (!_audio) {
        _audio = Audio::Instance();
    }
    if (Audio* audio = _audio.Get()) {
        audio->PlaySound(_clip);
    }
    _clicked.Raise();
}

bool TapOnButton::PointerWentDownOverInterface(const Engine::EventSystem& eventSystem) {
    if (Engine::Input::GetMouseButtonDown(0) && eventSystem.IsPointerOverGameObject()) {
        return true;
    }
    // Only a finger in its Began phase counts, tested under its own id; one held down from an
    // earlier frame does not click again.
    for (int i = 0, count = Engine::Input::TouchCount(); i < count; ++i) {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        if (touch.Phase == Engine::TouchPhase::Began && eventSystem.IsPointerOverGameObject(touch.FingerId)) {
            return true;
        }
    }
    return false;
}

} // namespace Zelt::Sound
