#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace Engine {

Component::~Component() {
    // Normally the runtime has let go of it already; this covers a node freed with its scene.
    if (_startSlot != NoSlot || _fixedSlot != NoSlot || _updateSlot != NoSlot || _lateSlot != NoSlot ||
        !_routines.empty()) {
        if (Runtime* runtime = Runtime::Current()) {
            runtime->OnComponentDestroyed(*this);
        }
    }
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (_node != nullptr) {
        Refresh(false);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _awoken && !_destroying && _node != nullptr && _node->ActiveInHierarchy();
}

void Component::Refresh(bool allowAwake) {
    Runtime& runtime = _node->GetScene()->GetRuntime();
    if (allowAwake && !_awoken && !_destroying && _node->ActiveInHierarchy()) {
        _awoken = true;
        runtime.Invoke(*this, &Component::Awake, "Awake");
    }
    // Awake and the callbacks below may change the flags again; each call only delivers the
    // difference between what the component has been told and what is true now.
    const bool wanted = _awoken && _enabled && !_destroying && _node->ActiveInHierarchy();
    if (wanted == _enableDelivered) {
        return;
    }
    _enableDelivered = wanted;
    if (wanted) {
        runtime.OnComponentEnabled(*this);
        runtime.Invoke(*this, &Component::OnEnable, "OnEnable");
    } else {
        runtime.OnComponentDisabled(*this);
        runtime.Invoke(*this, &Component::OnDisable, "OnDisable");
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return _node->GetScene()->GetRuntime().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (std::find(_routines.begin(), _routines.end(), handle) != _routines.end()) {
        _node->GetScene()->GetRuntime().StopRoutine(handle);
    }
}

void Component::StopAllRoutines() { _node->GetScene()->GetRuntime().StopRoutines(*this); }

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return std::find(_routines.begin(), _routines.end(), handle) != _routines.end() &&
           _node->GetScene()->GetRuntime().IsRoutineRunning(handle);
}

} // namespace Engine
