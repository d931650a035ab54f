#pragma once

#include "engine/core/Event.h"
#include "engine/serialization/Forward.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// Raises Clicked when a press goes down and comes up over it while it is interactable. It
// needs a raycast-target graphic on its node or below to be hit.
class Button : public Selectable {
public:
    static void Describe(Fields<Button>& f);

    EventSource<>& Clicked() { return _clicked; }

    void OnPointerClick(const PointerEventData&) override;

private:
    Event<> _clicked;
};

} // namespace Engine
