/*
 * Raises the click event only if the button is still active, enabled and interactable when the
 * click arrives.
 */
#include "engine/ui/Button.h"

#include "engine/serialization/Fields.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        _clicked.Raise();
    }
}

void Button::Describe(Fields<Button>& f) { f.Include<Selectable>(); }

} // namespace Engine
