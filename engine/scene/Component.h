#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Node;
class Runtime;

// A piece of behaviour attached to a node. The node owns it.
//
// Lifecycle, in the order a component sees it:
// 1. Awake: once, when the component is added to a node that is active in the hierarchy,
//    or later, the first time its node becomes active.
// 2. OnEnable: right after Awake if the component is enabled, and again each time it is
//    enabled (or its node becomes active in the hierarchy) after having been disabled.
// 3. Start: once, before the component's first Update, at the start of the next frame
//    update phase in which it is enabled and active.
// 4. FixedUpdate (each physics step), Update (each frame), LateUpdate (after every Update
//    and every routine of the frame), while enabled and active.
// 5. OnDisable: when it is disabled or its node leaves the active hierarchy, and before
//    OnDestroy if it was enabled and active.
// 6. OnDestroy: when it is destroyed (at the end of the frame in which Destroy was asked
//    for, or when its scene is unloaded). OnDestroy is only called when Awake was. A WeakRef
//    to it reads empty from then on; its memory may last until the end of the frame.
//
// The engine only calls the per-frame callbacks that a type overrides (see ComponentType.h).
// Overrides of the callbacks must stay public.
class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *_node; }
    const ComponentTypeInfo& TypeInfo() const { return *_typeInfo; }

    bool IsEnabled() const { return _enabled; }
    // Enables or disables the component; raises OnEnable/OnDisable when that changes
    // whether it is active and enabled.
    void SetEnabled(bool enabled);
    // Enabled, and its node active in the hierarchy (and awoken).
    bool IsActiveAndEnabled() const;

    // Starts a routine on this component. Its first step runs at once, inside this call.
    // The routine is stopped when the component is destroyed or its node leaves the active
    // hierarchy. Starting a routine on an inactive component does not run it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class Node;
    friend class Runtime;
    friend class RoutineScheduler;

    static constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);

    // Brings the delivered OnEnable/OnDisable state in line with the flags; wakes the
    // component first when allowAwake and its node is active.
    void Refresh(bool allowAwake);

    Node* _node = nullptr;
    const ComponentTypeInfo* _typeInfo = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    // Whether OnEnable has been delivered without a matching OnDisable.
    bool _enableDelivered = false;
    // Set once its destruction has begun: it counts as disabled from then on.
    bool _destroying = false;
    std::vector<RoutineHandle> _routines;
    // Positions in the runtime's per-frame lists (NoSlot when absent).
    std::size_t _startSlot = NoSlot;
    std::size_t _fixedSlot = NoSlot;
    std::size_t _updateSlot = NoSlot;
    std::size_t _lateSlot = NoSlot;
};

// Asks for a component or node to be destroyed at the end of the current frame (between
// frames: of the next one). It still exists until then; IsDestroyRequested() tells.
void Destroy(Component& component);
void Destroy(Node& node);
// Destroys at once (OnDisable/OnDestroy run inside the call). Not to be used from inside the
// object's own callbacks.
void DestroyImmediate(Component& component);
void DestroyImmediate(Node& node);

} // namespace Engine
