#pragma once

#include "engine/core/Event.h"

namespace Zelt::UI::Buttons {

// Something the player buys: Purchased is raised once the price has been paid. What the
// purchase gives is up to whoever listens.
class IPurchase {
public:
    virtual ~IPurchase() = default;
    virtual Engine::EventSource<>& Purchased() = 0;
};

} // namespace Zelt::UI::Buttons
