#pragma once

#include "engine/core/Event.h"

namespace Game::Visitors::Common {
class Visitor;
}

// The events that every visitor-handling class shares. Each names one meaning wherever it is
// raised, so a holder can listen to any place the same way.
namespace Game::Delegates {

// The visitor has finished here and is handed on; the raiser no longer holds it.
using VisitorLeft = Engine::Event<Visitors::Common::Visitor&>;
// The visitor has reached its spot and is being dealt with (served, inspected, seated).
using VisitorTakenAway = Engine::Event<Visitors::Common::Visitor&>;
// A room turned the visitor away.
using VisitorDeniedEntry = Engine::Event<Visitors::Common::Visitor&>;
// A value changed from last to current.
using ValueChanged = Engine::Event<double, double>;

// The subscribing sides, as accessors return them.
using VisitorEventSource = Engine::EventSource<Visitors::Common::Visitor&>;

} // namespace Game::Delegates
