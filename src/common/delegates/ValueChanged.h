#pragma once

#include "engine/core/Event.h"

namespace Zelt::Delegates {

// A change from one double to another, reported as (last, current).
using ValueChanged = Engine::Event<double, double>;
// The subscribing side of a ValueChanged event.
using ValueChangedSource = Engine::EventSource<double, double>;

} // namespace Zelt::Delegates
