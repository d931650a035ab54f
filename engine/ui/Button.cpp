#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        _clicked.Raise();
    }
}

} // namespace Engine
