#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RuntimeService.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

class Component;
class Node;

// The engine instance: scenes, the frame loop, the clocks of Time, the running routines and the
// engine services (input, navigation, audio, tweens, physics; see RuntimeService.h). Exactly
// one exists while the game runs (Runtime::Current()); a backend creates it and calls Frame
// once per rendered frame.
//
// One frame, in order:
// 0. The input state applies the events queued since the last frame, then FrameStarted.
// 1. Time advances by the frame's real delta (scaled by the time scale); FrameCount grows.
// 2. Pending scene loads advance (an allowed activation swaps the scenes in here).
// 3. Physics steps: while the accumulated scaled time holds a fixed step, BeforePhysicsStep,
//    FixedUpdate on every component, the physics world's step, then AfterPhysicsStep. At most
//    8 steps run in one frame; whole steps beyond that are dropped, so one long frame cannot
//    make the next ones longer.
// 4. The navigation crowd steps by the scaled delta and the audio advances by the real one;
//    then BeforeUpdate (the UI's event system), Start for components not started yet, then
//    Update on every component, in the order they were (last) enabled.
// 5. Routines resume whose wait is over.
// 6. LateUpdate on every component; tweens advance, the physics world draws its debug shapes;
//    then AfterLateUpdate (rendering hooks in here).
// 7. Destructions asked for during the frame are carried out.
//
// The services are made on first use (TweenManager::Current() and the like), owned here and
// stepped at those points in the order of ServiceSlot, however late each was made. They are
// destroyed after the scenes, in the reverse order, once Current() is nullptr.
//
// A component enabled during a pass is first called by the next frame's passes; one disabled
// during a pass is not called again in it. FixedUpdate, Update and LateUpdate only reach
// components that have had Start. A component whose destruction is pending gets no more
// per-frame callbacks and its routines are not resumed. An exception escaping a callback is
// logged as an error; the frame goes on.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The running instance, or nullptr.
    static Runtime* Current();

    SceneManager& Scenes() { return _scenes; }

    // Runs one frame covering `realDeltaSeconds` of real time.
    void Frame(double realDeltaSeconds);

    // Hooks for engine modules (physics, navigation, tweens, rendering) that run per frame.
    // FrameStarted comes first, before Time advances: input applies its queued events there.
    EventSource<>& FrameStarted() { return _frameStarted; }
    EventSource<>& BeforePhysicsStep() { return _beforePhysicsStep; }
    EventSource<>& AfterPhysicsStep() { return _afterPhysicsStep; }
    EventSource<>& BeforeUpdate() { return _beforeUpdate; }
    EventSource<>& AfterLateUpdate() { return _afterLateUpdate; }

    // Set by a backend whose real clock moves within a frame; headless runs leave it unset.
    void SetRealtimeSource(double (*realtimeSinceStartup)());

    // The service of type T (which names its ServiceSlot as T::Slot), or nullptr before one is
    // added.
    template <class T>
    T* FindService() const {
        return static_cast<T*>(_services[static_cast<std::size_t>(T::Slot)].get());
    }
    // Hands the runtime its service of type T; there is at most one of each.
    template <class T>
    T& AddService(std::unique_ptr<T> service) {
        T& added = *service;
        AddService(T::Slot, std::move(service));
        return added;
    }

private:
    friend class Application;
    friend class Component;
    friend class Node;
    friend class Scene;
    friend class SceneManager;
    friend class Time;
    friend void Destroy(Component&);
    friend void Destroy(Node&);
    friend void DestroyImmediate(Component&);
    friend void DestroyImmediate(Node&);

    struct TimeState {
        float DeltaTime = 0.0f;
        float UnscaledDeltaTime = 0.0f;
        double TimeSinceStart = 0.0;
        double UnscaledTime = 0.0;
        std::int64_t FrameCount = 0;
        float TimeScale = 1.0f;
        float FixedDeltaTime = 0.02f;
        double FixedAccumulator = 0.0;
        int TargetFrameRate = -1;
        int VSyncCount = 1;
        int QualityLevel = 0;
        bool InFixedStep = false;
    };

    // Bookkeeping called by Component and Node (implementation detail).
    void OnComponentEnabled(Component& component);
    void OnComponentDisabled(Component& component);
    void OnComponentDestroyed(Component& component);
    void RequestDestroy(Component& component);
    void RequestDestroy(Node& node);
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(Component& owner);
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Calls a lifecycle callback; an exception escaping it is logged, the frame goes on.
    void Invoke(Component& component, void (Component::*callback)(), const char* name);
    void MarkDestroyRequested(Node& node);
    // Destruction at once: OnDisable (children first), OnDestroy (children first), then the
    // objects are freed, or kept until the end of the frame when engine code may still be
    // walking them.
    void DestroyNow(Component& component);
    void DestroyNow(Node& node);
    void BeginDestroy(Node& node);
    void FinishDestroy(Node& node);
    void DeliverDestroy(Node& node);
    void DestroySceneContents(Scene& scene);
    void Bury(std::unique_ptr<Component> component);
    void Bury(std::unique_ptr<Node> node);
    void Bury(std::unique_ptr<Scene> scene);
    void FreeBuried();
    void ProcessDestroyRequests();
    void RunFixedSteps(double scaledDelta);
    void RunStarts();
    void AddService(ServiceSlot slot, std::unique_ptr<RuntimeService> service);
    void StepServices(void (RuntimeService::*point)());
    void DestroyServices();
    static void ClearToken(Object& object);

    TimeState _time;
    double (*_realtimeSource)() = nullptr;
    SceneManager _scenes;
    Event<> _frameStarted;
    Event<> _beforePhysicsStep;
    Event<> _afterPhysicsStep;
    Event<> _beforeUpdate;
    Event<> _afterLateUpdate;
    std::array<std::unique_ptr<RuntimeService>, ServiceSlotCount> _services;

    struct Lists;
    std::unique_ptr<Lists> _lists;
    bool _inFrame = false;
    bool _shuttingDown = false;
    int _callbackDepth = 0;
};

} // namespace Engine
