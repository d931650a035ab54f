/*
 * Turns raw pointer input into began and ended events, dropping whatever happens over an interface
 * control.
 */
#include "control/taps/TapOnFieldAction.h"

#include "control/ZeltInput.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"

namespace Zelt::Selectable {

void TapOnFieldAction::Awake() { _eventSystem = Engine::EventSystem::Current(); }

void TapOnFieldAction::CheckPC() {
    if (const Engine::EventSystem* eventSystem = _eventSystem.Get();
        eventSystem != nullptr && eventSystem->IsPointerOverGameObject()) {
        // This drops releases too: a press on the field that ends over a control raises no end.
        return;
    }
    if (ZeltInput::GetMouseButtonDown(0)) {
        _began.Raise(ZeltInput::MousePosition());
    }
    // Not an else: a press and release within one frame raise both events, the press first.
    if (ZeltInput::GetMouseButtonUp(0)) {
        _ended.Raise(ZeltInput::MousePosition());
    }
}

void TapOnFieldAction::CheckMobile() {
    if (ZeltInput::TouchCount() != 1) {
        return;
    }
    const Engine::Touch touch = ZeltInput::GetTouch(0);
    if (const Engine::EventSystem* eventSystem = _eventSystem.Get();
        eventSystem != nullptr && eventSystem->IsPointerOverGameObject(touch.FingerId)) {
        return;
    }
    if (touch.Phase == Engine::TouchPhase::Began) {
        _began.Raise(touch.Position);
    } else if (touch.Phase == Engine::TouchPhase::Ended) {
        // A cancelled touch raises nothing.
        _ended.Raise(touch.Position);
    }
}

} // namespace Zelt::Selectable
