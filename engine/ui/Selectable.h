#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"
#include "engine/ui/IPointerHandler.h"

namespace Engine {

// The base of controls that can be switched off: a control is interactable when its own flag
// is set and no enabled CanvasGroup above it (or on its node) says otherwise.
class Selectable : public Component, public IPointerHandler {
public:
    static void Describe(Fields<Selectable>& f);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;

    bool AcceptsPointer() const override { return IsInteractable(); }

protected:
    Selectable() = default;

private:
    bool _interactable = true;
};

} // namespace Engine
