/*
 * Drives the game frame by frame: it advances the clock, steps scene loads and physics, runs
 * Start, Update, routines and LateUpdate in that order, then carries out the requested
 * destructions. Components enter and leave its per-frame lists as they are enabled and disabled.
 * Destruction has two stages: an object gets its last callbacks and loses its token first, while
 * its memory is kept back if a frame or a callback is still running. Exceptions thrown by a
 * callback end in Invoke, so one component cannot stop the pass for the others.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/detail/RobustIteration.h"
#include "engine/scene/detail/RoutineScheduler.h"

namespace Engine {

namespace {

Runtime* g_current = nullptr;

// A huge frame (a debugger stop, the app coming back from the background) would otherwise
// ask for hundreds of physics steps, making the next frame longer still. Past this many
// steps the remaining whole steps are dropped: game time still advances in full.
constexpr int MaxFixedStepsPerFrame = 8;
// Absorbs the rounding of sums such as 0.02 + 0.02 + 0.02 against a 0.06 frame.
constexpr double FixedStepTolerance = 1e-9;
constexpr std::size_t InitialListCapacity = 1024;

// A per-frame list of components. Removal leaves a null entry, so a pass walking the list by
// index is never disturbed; the holes are closed whenever no pass is walking it.
struct CallbackList {
    std::vector<Component*> Items;
    // How many entries of Items are null. It has to match exactly, since Compact does nothing at
    // 0.
    std::size_t Dead = 0;
    // Names the field of Component that holds its index in this list. With one field per list, a
    // component can be in several lists and leave each without a search.
    std::size_t Component::*Slot = nullptr;
    bool Iterating = false;
};

} // namespace

struct Runtime::Lists {
    // A request sets one of the two references. They are weak because the target may be destroyed
    // before its turn comes, by DestroyImmediate or together with its node.
    struct PendingDestroy {
        WeakRef<Node> NodeRef;
        WeakRef<Component> ComponentRef;
    };

    CallbackList Starting;
    CallbackList Fixed;
    CallbackList Update;
    CallbackList Late;
    RoutineScheduler Routines;
    std::vector<PendingDestroy> Pending;
    std::vector<std::unique_ptr<Component>> BuriedComponents;
    std::vector<std::unique_ptr<Node>> BuriedNodes;
    std::vector<std::unique_ptr<Scene>> BuriedScenes;

    static void Compact(CallbackList& list) {
        if (list.Dead == 0 || list.Iterating) {
            return;
        }
        // Closes the holes in place and keeps the order: {a, null, b} becomes {a, b}, and the slot
        // of b goes from 2 to 1. The write position never passes the read position, so no unread
        // entry is lost.
        std::size_t out = 0;
        for (Component* component : list.Items) {
            if (component != nullptr) {
                component->*list.Slot = out;
                list.Items[out++] = component;
            }
        }
        list.Items.resize(out);
        list.Dead = 0;
    }

    // One pass of a per-frame callback over the components of a list that have started.
    static void RunPass(Runtime& runtime, CallbackList& list, void (Component::*callback)(), const char* name) {
        Compact(list);
        list.Iterating = true;
        // Fixed before the first call, so components enabled during the pass wait for the next
        // one. Access by index also survives Items being reallocated when a callback adds to it.
        const std::size_t count = list.Items.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* component = list.Items[i];
            // A null entry is a component that left the list, perhaps earlier in this very pass.
            // One that was enabled but has not had its Start yet is passed over.
            if (component != nullptr && component->_started && !component->IsDestroyRequested()) {
                runtime.Invoke(*component, callback, name);
            }
        }
        list.Iterating = false;
    }

    static void Add(CallbackList& list, Component& component) {
        // The slot doubles as the membership flag: a second Add changes nothing, so a component is
        // never called twice in a pass.
        if (component.*list.Slot != Component::NoSlot) {
            return;
        }
        component.*list.Slot = list.Items.size();
        list.Items.push_back(&component);
    }

    static void Remove(CallbackList& list, Component& component) {
        std::size_t& slot = component.*list.Slot;
        if (slot == Component::NoSlot) {
            return;
        }
        // The list keeps its length, so the slots of all the other components stay right.
        list.Items[slot] = nullptr;
        slot = Component::NoSlot;
        ++list.Dead;
        // Bounds the list when components come and go between frames.
        if (list.Dead > 64 && list.Dead * 2 > list.Items.size()) {
            // With 65 holes among 129 entries more than half are dead, and they are closed here.
            // During a pass Compact declines, and the holes wait for a later call.
            Compact(list);
        }
    }
};

Runtime::Runtime() : _scenes(*this), _lists(std::make_unique<Lists>()) {
    if (g_current != nullptr) {
        throw InvalidOperationError("Only one Runtime can exist at a time.");
    }
    g_current = this;
    // Has to happen before any component is enabled: Add and Remove reach the component's index
    // through Slot, which is null until now.
    _lists->Starting.Slot = &Component::_startSlot;
    _lists->Fixed.Slot = &Component::_fixedSlot;
    _lists->Update.Slot = &Component::_updateSlot;
    _lists->Late.Slot = &Component::_lateSlot;
    for (CallbackList* list : {&_lists->Starting, &_lists->Fixed, &_lists->Update, &_lists->Late}) {
        list->Items.reserve(InitialListCapacity);
    }
    _lists->Pending.reserve(256);
    Application::ResetState();
}

Runtime::~Runtime() {
    if (g_current != this) {
        return; // the constructor refused this instance
    }
    _shuttingDown = true;
    // Lets Bury free objects at once during the unload, unless a callback is running.
    _inFrame = false;
    _scenes.UnloadAll();
    _lists->Pending.clear();
    _lists->Routines.Clear();
    FreeBuried();
    // Cleared after the scenes and the buried objects are gone, so code run by their teardown
    // still finds this runtime through Current. The services are destroyed after that, when
    // Current returns null.
    g_current = nullptr;
    DestroyServices();
}

Runtime* Runtime::Current() { return g_current; }

void Runtime::SetRealtimeSource(double (*realtimeSinceStartup)()) { _realtimeSource = realtimeSinceStartup; }

void Runtime::AddService(ServiceSlot slot, std::unique_ptr<RuntimeService> service) {
    std::unique_ptr<RuntimeService>& held = _services[static_cast<std::size_t>(slot)];
    if (held != nullptr) {
        throw InvalidOperationError("A Runtime has one service of each kind.");
    }
    held = std::move(service);
}

void Runtime::StepServices(void (RuntimeService::*point)()) {
    // By index: a service made during another one's step joins in its slot's turn.
    for (std::size_t i = 0; i < ServiceSlotCount; ++i) {
        if (RuntimeService* service = _services[i].get()) {
            (service->*point)();
        }
    }
}

void Runtime::DestroyServices() {
    // Each leaves its slot before it goes, so nothing destroyed with it finds it half gone.
    for (std::size_t i = ServiceSlotCount; i-- > 0;) {
        std::unique_ptr<RuntimeService> service = std::move(_services[i]);
    }
}

void Runtime::Frame(double realDeltaSeconds) {
    if (_inFrame) {
        throw InvalidOperationError("Runtime::Frame cannot be called from inside a frame.");
    }
    _inFrame = true;
    // Should a hook throw, later frames still start cleanly.
    struct FrameScope {
        bool& InFrame;
        ~FrameScope() { InFrame = false; }
    } scope{_inFrame};
    // Services and hooks called here still see the previous frame's times, as the clock moves only
    // below.
    StepServices(&RuntimeService::OnFrameStarted);
    _frameStarted.Raise();
    // A negative delta counts as 0, and so does NaN, because its comparison is false. Time never
    // runs backwards through this value.
    const double realDelta = realDeltaSeconds > 0.0 ? realDeltaSeconds : 0.0;
    const double scaledDelta = realDelta * static_cast<double>(_time.TimeScale);
    _time.UnscaledDeltaTime = static_cast<float>(realDelta);
    _time.DeltaTime = static_cast<float>(scaledDelta);
    _time.UnscaledTime += realDelta;
    _time.TimeSinceStart += scaledDelta;
    ++_time.FrameCount;

    _scenes.StepLoads();
    // Comes before RunStarts, so a component that gets its Start in this frame has its first
    // FixedUpdate in a later one.
    RunFixedSteps(scaledDelta);

    StepServices(&RuntimeService::OnBeforeUpdate);
    _beforeUpdate.Raise();
    // Comes right before the Update pass, so a component started here also gets its first Update
    // in this frame.
    RunStarts();
    Lists::RunPass(*this, _lists->Update, &Component::Update, "Update");

    _lists->Routines.ResumeDue(_time.FrameCount, _time.TimeSinceStart, _time.UnscaledTime);

    Lists::RunPass(*this, _lists->Late, &Component::LateUpdate, "LateUpdate");
    StepServices(&RuntimeService::OnAfterLateUpdate);
    _afterLateUpdate.Raise();

    ProcessDestroyRequests();
    // Cleared before FreeBuried, so what a destructor buries is normally freed directly instead of
    // being queued again.
    _inFrame = false;
    FreeBuried();
}

void Runtime::RunFixedSteps(double scaledDelta) {
    // The remainder carries over to later frames: with a step of 0.02, a frame of 0.05 runs two
    // steps and leaves 0.01.
    _time.FixedAccumulator += scaledDelta;
    int steps = 0;
    for (;;) {
        // Read again for every step, since a callback may change the step length.
        const double step = static_cast<double>(_time.FixedDeltaTime);
        if (_time.FixedAccumulator + FixedStepTolerance < step) {
            break;
        }
        if (steps == MaxFixedStepsPerFrame) {
            // Keeps only the part below one step. From 0.51 at a step of 0.02, eight steps leave
            // 0.35; fmod keeps 0.01 and drops 17 steps.
            _time.FixedAccumulator = std::fmod(_time.FixedAccumulator, step);
            break;
        }
        // The tolerance admits a step when the accumulator is a hair short of it, and the
        // difference would then be slightly negative.
        _time.FixedAccumulator = std::max(0.0, _time.FixedAccumulator - step);
        ++steps;
        _time.InFixedStep = true;
        _beforePhysicsStep.Raise();
        // Components that have not had Start yet wait: Start always comes before any other
        // per-frame callback.
        Lists::RunPass(*this, _lists->Fixed, &Component::FixedUpdate, "FixedUpdate");
        StepServices(&RuntimeService::OnAfterPhysicsStep);
        _afterPhysicsStep.Raise();
        _time.InFixedStep = false;
    }
}

void Runtime::RunStarts() {
    CallbackList& list = _lists->Starting;
    Lists::Compact(list);
    // Keeps Remove from compacting the list while a Start disables other components, which would
    // shift entries under the index.
    list.Iterating = true;
    // Components enabled from here on (in a Start) wait for the next frame.
    const std::size_t count = list.Items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list.Items[i];
        if (component == nullptr) {
            continue;
        }
        // The component leaves the list before its Start runs. Should Start disable it, Remove
        // finds no slot and does not count the same hole twice.
        list.Items[i] = nullptr;
        component->_startSlot = Component::NoSlot;
        ++list.Dead;
        // One that was disabled in the meantime is dropped without being marked as started, so
        // OnComponentEnabled queues it again the next time.
        if (component->_started || !component->IsActiveAndEnabled() || component->IsDestroyRequested()) {
            continue;
        }
        // Set before the call, so a Start that throws is not repeated. It is set for types without
        // a Start as well, because RunPass skips components that have not started.
        component->_started = true;
        if (HasCallback(component->TypeInfo().Overrides, Callback::Start)) {
            Invoke(*component, &Component::Start, "Start");
        }
    }
    list.Iterating = false;
    Lists::Compact(list);
}

void Runtime::Invoke(Component& component, void (Component::*callback)(), const char* name) {
    // While the depth is above 0, Bury holds objects back even outside a frame. A component may
    // therefore destroy itself in its own callback and still be read by the log lines below.
    ++_callbackDepth;
    try {
        (component.*callback)();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + component.TypeInfo().Name + "." + name + ": " + e.what());
    } catch (...) {
        Log::Error("Exception in " + component.TypeInfo().Name + "." + name + ": unknown exception");
    }
    // Reached after an exception too, as both handlers swallow it.
    --_callbackDepth;
}

void Runtime::OnComponentEnabled(Component& component) {
    // Start runs once in a component's life, so enabling it again after that does not queue it
    // here.
    if (!component._started) {
        Lists::Add(_lists->Starting, component);
    }
    // The per-frame lists hold only components whose type overrides the callback; the others cost
    // nothing in a pass.
    const std::uint32_t overrides = component.TypeInfo().Overrides;
    if (HasCallback(overrides, Callback::FixedUpdate)) {
        Lists::Add(_lists->Fixed, component);
    }
    if (HasCallback(overrides, Callback::Update)) {
        Lists::Add(_lists->Update, component);
    }
    if (HasCallback(overrides, Callback::LateUpdate)) {
        Lists::Add(_lists->Late, component);
    }
}

void Runtime::OnComponentDisabled(Component& component) {
    Lists::Remove(_lists->Starting, component);
    Lists::Remove(_lists->Fixed, component);
    Lists::Remove(_lists->Update, component);
    Lists::Remove(_lists->Late, component);
}

void Runtime::OnComponentDestroyed(Component& component) {
    OnComponentDisabled(component);
    _lists->Routines.StopAll(component);
}

void Runtime::RequestDestroy(Component& component) {
    if (component.IsDestroyRequested() || component._destroying) {
        return;
    }
    // Takes effect at once: the passes skip the component from now on, although it exists until
    // the queue is processed.
    component.MarkDestroyRequested();
    _lists->Pending.push_back({{}, &component});
}

void Runtime::RequestDestroy(Node& node) {
    if (node.IsDestroyRequested() || node._destroying) {
        return;
    }
    // The whole subtree is marked, but only its top node is queued, since destroying that takes
    // the rest along.
    MarkDestroyRequested(node);
    _lists->Pending.push_back({&node, {}});
}

void Runtime::MarkDestroyRequested(Node& node) {
    node.MarkDestroyRequested();
    for (const auto& component : node._components) {
        component->MarkDestroyRequested();
    }
    for (const auto& child : node._children) {
        MarkDestroyRequested(*child);
    }
}

void Runtime::ProcessDestroyRequests() {
    // OnDestroy may ask for more destructions; they belong to this frame too.
    for (std::size_t i = 0; i < _lists->Pending.size(); ++i) {
        // A copy, because an OnDestroy that requests more destructions can reallocate Pending and
        // would leave a reference dangling.
        const Lists::PendingDestroy request = _lists->Pending[i];
        // Empty when an earlier request or an immediate destruction has already dealt with the
        // object, so a node queued after its own component causes no second round.
        if (Node* node = request.NodeRef.Get()) {
            DestroyNow(*node);
        } else if (Component* component = request.ComponentRef.Get()) {
            DestroyNow(*component);
        }
    }
    _lists->Pending.clear();
}

void Runtime::DestroyNow(Component& component) {
    if (component._destroying) {
        return;
    }
    // Set before any callback, so an OnDestroy that destroys the same component again returns at
    // the check above.
    component._destroying = true;
    component.Refresh(false);
    _lists->Routines.StopAll(component);
    // Pairs OnDestroy with Awake: a component that was never awake gets neither.
    if (component._awoken) {
        Invoke(component, &Component::OnDestroy, "OnDestroy");
    }
    OnComponentDestroyed(component);
    // Done after OnDestroy, so weak references still resolve during that callback and read empty
    // from here on, even if the memory is kept longer.
    ClearToken(component);
    auto& owned = component._node->_components;
    const auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != owned.end()) {
        // Ownership is taken out before the erase, which would otherwise free the component on the
        // spot, even with one of its callbacks still on the stack.
        std::unique_ptr<Component> released = std::move(*it);
        owned.erase(it);
        Bury(std::move(released));
    }
}

void Runtime::DestroyNow(Node& node) {
    if (node._destroying) {
        return;
    }
    BeginDestroy(node);
    FinishDestroy(node);
}

void Runtime::BeginDestroy(Node& node) {
    // This flag makes RecomputeActive treat the node as inactive, so the update below disables the
    // whole subtree before the first OnDestroy runs.
    node._destroying = true;
    node.UpdateActiveState();
}

void Runtime::FinishDestroy(Node& node) {
    DeliverDestroy(node);
    Bury(node.DetachFromOwner());
}

void Runtime::DeliverDestroy(Node& node) {
    // The flags mark what has been handled, as OnDestroy may destroy neighbours at once.
    Detail::ForEachRobustly(node._children, [this](Node& child) {
        if (!child._destroying) {
            // Only the flag is needed here: the deactivation was already delivered from the top
            // node of the destruction.
            child._destroying = true;
            DeliverDestroy(child);
        }
    });
    // Unlike DestroyNow for a single component, this leaves the components in their node's list;
    // they are freed together with the node.
    Detail::ForEachRobustly(node._components, [this](Component& component) {
        if (component._destroying) {
            return;
        }
        component._destroying = true;
        component.Refresh(false);
        _lists->Routines.StopAll(component);
        if (component._awoken) {
            Invoke(component, &Component::OnDestroy, "OnDestroy");
        }
        OnComponentDestroyed(component);
        ClearToken(component);
    });
    // Comes last, so callbacks of its children and components can still reach the node through a
    // WeakRef.
    ClearToken(node);
}

void Runtime::DestroySceneContents(Scene& scene) {
    // Everything is disabled first, then destroyed, so no OnDestroy meets a neighbour of the
    // same scene that is still enabled.
    Detail::ForEachRobustly(scene._roots, [this](Node& root) {
        if (!root._destroying) {
            BeginDestroy(root);
        }
    });
    while (!scene._roots.empty()) {
        // Starts from the front again each turn instead of iterating, since an OnDestroy may add
        // or remove roots.
        Node& root = *scene._roots.front();
        if (!root._destroying) {
            BeginDestroy(root); // created by a callback of the unload
        }
        FinishDestroy(root);
    }
}

// When neither a frame nor a callback is running, nothing is stored and the object dies with the
// parameter on return. The other two overloads work the same way.
void Runtime::Bury(std::unique_ptr<Component> component) {
    if (_inFrame || _callbackDepth > 0) {
        _lists->BuriedComponents.push_back(std::move(component));
    }
}

void Runtime::Bury(std::unique_ptr<Node> node) {
    if (_inFrame || _callbackDepth > 0) {
        _lists->BuriedNodes.push_back(std::move(node));
    }
}

void Runtime::Bury(std::unique_ptr<Scene> scene) {
    if (_inFrame || _callbackDepth > 0) {
        _lists->BuriedScenes.push_back(std::move(scene));
    }
}

// Components go before nodes because each holds a plain pointer to its node, which may be buried
// as well; nodes go before scenes for the same reason.
void Runtime::FreeBuried() {
    // Pops one at a time: a destructor may bury more.
    while (!_lists->BuriedComponents.empty()) {
        std::unique_ptr<Component> component = std::move(_lists->BuriedComponents.back());
        _lists->BuriedComponents.pop_back();
    }
    while (!_lists->BuriedNodes.empty()) {
        std::unique_ptr<Node> node = std::move(_lists->BuriedNodes.back());
        _lists->BuriedNodes.pop_back();
    }
    while (!_lists->BuriedScenes.empty()) {
        std::unique_ptr<Scene> scene = std::move(_lists->BuriedScenes.back());
        _lists->BuriedScenes.pop_back();
    }
}

void Runtime::ClearToken(Object& object) {
    // The token is shared, so one write empties every WeakRef to the object. The object keeps its
    // own pointer to it, which its destructor still writes through.
    if (object._token) {
        *object._token = nullptr;
    }
}

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
    // Asks whether the node is active, not whether the component is enabled: a disabled component
    // on an active node may start routines.
    if (owner._destroying || !owner.GetNode().ActiveInHierarchy()) {
        Log::Warning("A routine of " + owner.TypeInfo().Name + " was not started: its node '" + owner.GetNode().Name() +
                     "' is not active.");
        // The empty handle converts to false, and the refused coroutine is destroyed with the
        // parameter.
        return {};
    }
    // The first step is user code like a callback: nothing it destroys is freed under it.
    ++_callbackDepth;
    const RoutineHandle handle = _lists->Routines.Start(owner, std::move(routine), _time.FrameCount);
    --_callbackDepth;
    return handle;
}

void Runtime::StopRoutine(RoutineHandle handle) { _lists->Routines.Stop(handle); }

void Runtime::StopRoutines(Component& owner) { _lists->Routines.StopAll(owner); }

bool Runtime::IsRoutineRunning(RoutineHandle handle) const { return _lists->Routines.IsRunning(handle); }

void Destroy(Component& component) { component.GetNode().GetScene()->GetRuntime().RequestDestroy(component); }

void Destroy(Node& node) { node.GetScene()->GetRuntime().RequestDestroy(node); }

// The callbacks run inside this call, but inside a frame or a callback the memory is still held
// back by Bury.
void DestroyImmediate(Component& component) { component.GetNode().GetScene()->GetRuntime().DestroyNow(component); }

void DestroyImmediate(Node& node) { node.GetScene()->GetRuntime().DestroyNow(node); }

} // namespace Engine
