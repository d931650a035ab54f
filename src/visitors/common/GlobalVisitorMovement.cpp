/*
 * Assigns each walking movement to one of two groups and runs the endless routine in which the
 * groups look for arrivals in turn. Init completes the groups, publishes the instance and starts
 * the routine; Add and Remove then work out the group from the movement's id, so no record of the
 * choice is kept here. DestroyAll ends the routine before it empties both groups, and only another
 * Init starts it again.
 */
#include "visitors/common/GlobalVisitorMovement.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/VisitorMovement.h"

namespace Game::Visitors::Common {

void GlobalVisitorMovement::Describe(Engine::Fields<GlobalVisitorMovement>& f) {
    f.Field("_firstGroup", &GlobalVisitorMovement::_firstGroup);
    f.Field("_secondGroup", &GlobalVisitorMovement::_secondGroup);
}

void GlobalVisitorMovement::Init() {
    // Groups left unset in the scene are made here rather than failing at the first visitor.
    if (_firstGroup == nullptr) {
        _firstGroup = &GetNode().AddComponent<GlobalVisitorMovementGroup>();
    }
    if (_secondGroup == nullptr) {
        _secondGroup = &GetNode().AddComponent<GlobalVisitorMovementGroup>();
    }
    _instance = this;
    // A repeated Init ends the running routine first; otherwise two would poll side by side.
    if (_checking) {
        StopRoutine(_check);
    }
    _check = StartRoutine(Check());
    _checking = true;
}

void GlobalVisitorMovement::OnDestroy() {
    // An older instance destroyed after a newer Init must not take down its successor.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

GlobalVisitorMovementGroup* GlobalVisitorMovement::GroupOf(const VisitorMovement& movement) const {
    // Id 4 goes to the first group and id 7 to the second.
    return movement.UniqueId() % 2 == 0 ? _firstGroup : _secondGroup;
}

void GlobalVisitorMovement::Add(VisitorMovement& movement) {
    if (GlobalVisitorMovementGroup* group = GroupOf(movement)) {
        group->Add(movement);
    }
}

void GlobalVisitorMovement::Remove(VisitorMovement& movement) {
    if (GlobalVisitorMovementGroup* group = GroupOf(movement)) {
        group->Remove(movement);
    }
}

void GlobalVisitorMovement::DestroyAll() {
    if (_checking) {
        StopRoutine(_check);
        _checking = false;
    }
    for (GlobalVisitorMovementGroup* group : {_firstGroup, _secondGroup}) {
        if (group != nullptr) {
            group->DestroyAll();
        }
    }
}

Engine::Routine GlobalVisitorMovement::Check() {
    co_await Engine::WaitFrame{};
    while (true) {
        _firstGroup->CheckArrivals();
        co_await Engine::WaitFrame{};
        _secondGroup->CheckArrivals();
        co_await Engine::WaitFrame{};
    }
}

} // namespace Game::Visitors::Common
