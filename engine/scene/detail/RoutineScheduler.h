#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {

class Component;

// The running routines of a Runtime (engine internal; game code uses Component::StartRoutine).
//
// A routine is a chain of coroutine frames: the one started, and the routines it awaits in
// place. Only the innermost frame waits; when it finishes, the one awaiting it resumes at once.
// Handles are a slot index with a generation, so a stale handle never reaches a newer routine.
// Every wait lasts at least until the next frame, so a routine that waits in a loop cannot
// hold up a frame.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes the routine over and runs its first step now. `frame` is the current frame count.
    RoutineHandle Start(Component& owner, Routine routine, std::int64_t frame);
    // A routine stopped while it runs a step ends when that step suspends.
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    // Resumes, in start order, each routine whose wait is over and that did not run in this frame.
    void ResumeDue(std::int64_t frame, double time, double unscaledTime);
    // Ends every routine without touching the owners (the runtime's shutdown).
    void Clear();

private:
    struct Slot {
        Routine::Handle Root;
        Component* Owner = nullptr;
        std::uint32_t Generation = 1;
        std::int64_t LastStepFrame = 0;
        bool Running = false;
        bool StopRequested = false;
    };

    std::size_t IndexOf(RoutineHandle handle) const;
    RoutineHandle HandleOf(std::size_t index) const;
    void Run(std::size_t index, Routine::Handle current, std::int64_t frame);
    void End(std::size_t index);
    void CompactOrder();
    static Routine::Handle Innermost(Routine::Handle root);
    static void DestroyChain(Routine::Handle root);

    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    std::vector<Slot> _slots;
    std::vector<std::size_t> _free;
    // Handles in start order; ended ones are dropped when no pass is walking the list.
    std::vector<RoutineHandle> _order;
    std::size_t _live = 0;
    bool _resuming = false;
};

} // namespace Engine
