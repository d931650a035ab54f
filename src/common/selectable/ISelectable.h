#pragma once

#include "engine/core/Event.h"

namespace Zelt::Common::Selectable {

// Something the player can tap: Select() tells everyone listening to Selected.
class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual Engine::EventSource<>& Selected() = 0;
    virtual void Select() = 0;
};

} // namespace Zelt::Common::Selectable
