/*
 * Keeps a list of registered movements and finds those whose agents have reached their
 * destination. While a movement's _group points here, _movements[_groupSlot] is that movement, so
 * membership tests and removal need no search. CheckArrivals and DestroyAll walk the scratch list
 * _arrived when they call out, because those calls can change _movements.
 */
#include "visitors/common/GlobalVisitorMovementGroup.h"

#include <limits>

#include "engine/navigation/NavMeshAgent.h"
#include "visitors/common/VisitorMovement.h"

namespace Game::Visitors::Common {

GlobalVisitorMovementGroup::~GlobalVisitorMovementGroup() {
    // Movements may outlive the group, and a back pointer left set would lead their next Remove
    // into a dead object.
    for (VisitorMovement* movement : _movements) {
        movement->_group = nullptr;
        movement->_groupSlot = VisitorMovement::NoSlot;
    }
}

bool GlobalVisitorMovementGroup::Contains(const VisitorMovement& movement) const { return movement._group == this; }

void GlobalVisitorMovementGroup::Add(VisitorMovement& movement) {
    if (movement._group == this) {
        return;
    }
    // A movement has room for one slot only, so it leaves its old group before the new slot
    // overwrites the old one.
    if (movement._group != nullptr) {
        movement._group->Remove(movement);
    }
    movement._group = this;
    movement._groupSlot = _movements.size();
    _movements.push_back(&movement);
}

void GlobalVisitorMovementGroup::Remove(VisitorMovement& movement) {
    if (movement._group != this) {
        return;
    }
    // Swap with the last entry: order does not matter to the arrival check.
    const std::size_t slot = movement._groupSlot;
    // With A, B, C listed, removing A moves C to slot 0 and leaves C, B. If the movement is itself
    // the last entry, it is written over itself, and Forget must come afterwards to clear the
    // slot.
    VisitorMovement* last = _movements.back();
    _movements[slot] = last;
    last->_groupSlot = slot;
    _movements.pop_back();
    Forget(movement);
}

void GlobalVisitorMovementGroup::Forget(VisitorMovement& movement) {
    movement._group = nullptr;
    movement._groupSlot = VisitorMovement::NoSlot;
}

bool GlobalVisitorMovementGroup::HasArrived(const VisitorMovement& movement) {
    const Engine::NavMeshAgent* agent = movement.Agent();
    if (agent == nullptr || !agent->IsActiveAndEnabled() || agent->PathPending()) {
        return false;
    }
    const float remaining = agent->RemainingDistance();
    // With a stopping distance of 1.5, 1.2 remaining counts as arrived and 1.6 does not. The end
    // of an incomplete path is no arrival.
    return remaining != std::numeric_limits<float>::infinity() &&
           remaining - agent->StoppingDistance() <= std::numeric_limits<float>::denorm_min() &&
           agent->PathStatus() == Engine::NavMeshPathStatus::PathComplete;
}

void GlobalVisitorMovementGroup::CheckArrivals() {
    _arrived.clear();
    for (VisitorMovement* movement : _movements) {
        if (HasArrived(*movement)) {
            _arrived.push_back(movement);
        }
    }
    for (VisitorMovement* movement : _arrived) {
        movement->Stop();
    }
    _arrived.clear();
}

void GlobalVisitorMovementGroup::DestroyAll() {
    _arrived.assign(_movements.begin(), _movements.end());
    // Every back pointer is cleared before the first Destroy, so a Remove made from an abandoned
    // callback returns at once.
    for (VisitorMovement* movement : _arrived) {
        Forget(*movement);
    }
    _movements.clear();
    for (VisitorMovement* movement : _arrived) {
        movement->Destroy();
    }
    _arrived.clear();
}

} // namespace Game::Visitors::Common
