#pragma once

#include "engine/core/DateTime.h"
#include "engine/math/Quaternion.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Wait {

// A visitor's place in a wait area: walking to its spot, turning, then waiting since
// StartWaitTime (local wall clock). Records are pooled (VisitorInWaitAreaPool).
struct VisitorInWaitArea {
    Visitors::Common::Visitor* Visitor = nullptr;
    bool IsWaiting = false;
    Engine::DateTime StartWaitTime;
    // The facing the visitor turns to once at its spot.
    Engine::Quaternion Rotate;

    void Clear() { *this = VisitorInWaitArea{}; }
};

} // namespace Game::Interactable::Wait
