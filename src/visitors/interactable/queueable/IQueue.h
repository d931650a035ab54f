#pragma once

#include "engine/core/Event.h"
#include "visitors/delegates/VisitorEvents.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Queueable {

using Visitors::Common::Visitor;

// A line of visitors waiting to be dealt with one at a time at its head. Visitors join at the
// back, the head is released by whoever serves it, and everyone behind moves up.
class IQueue {
public:
    virtual ~IQueue() = default;

    // A visitor has arrived at the head point and turned to face it.
    virtual Delegates::VisitorEventSource& Reached() = 0;
    // A visitor has been released from the head and is handed on.
    virtual Delegates::VisitorEventSource& VisitorLeft() = 0;
    // The new visitor count, raised on every change of it.
    virtual Engine::EventSource<int>& VisitorCountValueChanged() = 0;
    virtual int VisitorCount() const = 0;
    // Takes a walking visitor at the first free point; false (nothing changed) when full.
    virtual bool TryAddVisitor(Visitor& visitor) = 0;
    // Takes a restored visitor, placed on the first free point at once; false when full.
    virtual bool TryLoadVisitor(Visitor& visitor) = 0;
    // Releases the head visitor to the caller, who takes it over (no VisitorLeft), and moves
    // everyone up. False and nullptr when the head was empty.
    virtual bool TryGetNextVisitor(Visitor*& visitor) = 0;
    // Takes the visitor at the back of the line. False and nullptr when there is none.
    virtual bool TryGetVisitor(Visitor*& visitor) = 0;
    // Whether a visitor could join now.
    virtual bool IsFree() const = 0;
    // Releases the head visitor with VisitorLeft and moves everyone up; false when the head
    // was empty.
    virtual bool ToFree() = 0;
    virtual int GetFreePointCount() const = 0;
};

} // namespace Game::Interactable::Queueable
