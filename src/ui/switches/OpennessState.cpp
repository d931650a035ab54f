/*
 * Mirrors the open state of a component on the same node into IsOn, by reading it once in Awake
 * and then following its event.
 */
#include "ui/switches/OpennessState.h"

#include "common/IOpenable.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"

namespace Zelt::UI::Switches {

OpennessState::~OpennessState() { StopFollowing(); }

void OpennessState::Describe(Engine::Fields<OpennessState>& f) { f.Include<State>(); }

void OpennessState::Awake() {
    _openable = GetNode().GetComponent<Common::IOpenable>();
    if (_openable == nullptr) {
        Engine::Log::Error("OpennessState on \"" + GetNode().Name() + "\" has no openable component on its node");
        return;
    }
    // Casts across from the interface to the component implementing it, whose weak reference can
    // tell whether _openable still exists.
    _openableComponent = dynamic_cast<Engine::Component*>(_openable);
    _openable->OpenChanged().Add<&OpennessState::OpenableOnOpenChanged>(this);
    // The event tells only of later changes, so the present state is read here.
    SetIsOn(_openable->IsOpen());
}

void OpennessState::OnDestroy() { StopFollowing(); }

void OpennessState::OpenableOnOpenChanged(bool isOpen) { SetIsOn(isOpen); }

void OpennessState::StopFollowing() {
    if (_openable != nullptr && _openableComponent) {
        _openable->OpenChanged().Remove<&OpennessState::OpenableOnOpenChanged>(this);
    }
    // Cleared so that the destructor's call after OnDestroy does nothing.
    _openable = nullptr;
    _openableComponent.Reset();
}

} // namespace Zelt::UI::Switches
