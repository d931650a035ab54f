/*
 * Lets one pooled object serve many legs by stamping its callbacks with the leg number current
 * when they are made.
 */
#include "visitors/ways/VisitorMoveToPoint.h"

namespace Game::Ways {

void VisitorMoveToPoint::Set(Visitors::Common::Visitor& visitor, int index, const VisitorMoveToPointGroup& owner) {
    _visitor = &visitor;
    _index = index;
    _owner = &owner;
}

void VisitorMoveToPoint::Clear() {
    _visitor = nullptr;
    _index = 0;
    _owner = nullptr;
    // A callback made at leg 5 finds 6 here afterwards and does nothing.
    ++_leg;
}

Visitors::Common::OwnedCallback::Function VisitorMoveToPoint::ArrivalCallback() {
    // Captures a bare pointer, so the object must outlive the callbacks it hands out.
    return [point = this, leg = _leg] {
        if (point->_leg == leg) {
            point->Complete();
        }
    };
}

Visitors::Common::OwnedCallback::Function VisitorMoveToPoint::AbandonedCallback() {
    return [point = this, leg = _leg] {
        if (point->_leg == leg) {
            point->Abandon();
        }
    };
}

void VisitorMoveToPoint::Complete() { _completed.Raise(*this); }

void VisitorMoveToPoint::Abandon() { _abandoned.Raise(*this); }

} // namespace Game::Ways
