/*
 * Runs chains of coroutine frames, each chain kept in a slot that is reused once the chain ends.
 * Start and ResumeDue hand a chain to Run, which steps it until it waits or is over; End then
 * frees the slot and destroys the frames. A handle is listed twice: End removes it from the
 * owner's list at once, while CompactOrder prunes the start-order list later. Steps and frame
 * destructors run user code that may call back in, so slots are looked up again by index
 * afterwards.
 */
#include "engine/scene/detail/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace {

// An exception_ptr cannot be inspected directly, so it is rethrown and caught here to get at its
// text.
void ReportError(const Component* owner, const std::exception_ptr& error) {
    std::string message = "Exception in a routine of ";
    message += owner != nullptr ? owner->TypeInfo().Name : std::string("a destroyed component");
    message += ": ";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message += e.what();
    } catch (...) {
        message += "unknown exception";
    }
    Log::Error(message);
}

} // namespace

// Bypasses End, so no Owner pointer is followed here.
RoutineScheduler::~RoutineScheduler() {
    for (Slot& slot : _slots) {
        if (slot.Root) {
            DestroyChain(slot.Root);
            slot.Root = {};
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::int64_t frame) {
    Routine::Handle root = routine.Release();
    if (!root) {
        return {};
    }
    std::size_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = _slots.size();
        _slots.emplace_back();
    }
    Slot& slot = _slots[index];
    // Everything but Generation is set anew. End has already raised that, which keeps handles to
    // the slot's previous routine stale.
    slot.Root = root;
    slot.Owner = &owner;
    slot.LastStepFrame = frame;
    slot.Running = false;
    slot.StopRequested = false;
    ++_live;
    const RoutineHandle handle = HandleOf(index);
    // Listed before the first step runs, so that StopAll called from within that step finds the
    // routine, and End can remove it if it finishes right away.
    owner._routines.push_back(handle);
    // Pruning waits until more than half of a list of 64 or more is stale, which keeps its cost
    // low per start. With 30 live routines 64 entries are enough (64 > 60); with 32 it takes 65. A
    // pass walks the list by position, so it must not shrink meanwhile.
    if (!_resuming && _order.size() >= 64 && _order.size() > 2 * _live) {
        CompactOrder();
    }
    _order.push_back(handle);
    // The routine may be over when this returns, leaving the handle already stale. The slot
    // reference above may dangle too, if the step grew the table.
    Run(index, root, frame);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    const std::size_t index = IndexOf(handle);
    if (index == None) {
        return;
    }
    // A coroutine may only be destroyed while suspended, so a running one is just flagged; Run
    // sees the flag when the step returns.
    if (_slots[index].Running) {
        _slots[index].StopRequested = true;
    } else {
        End(index);
    }
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner._routines.empty()) {
        return;
    }
    std::vector<RoutineHandle> handles;
    // Taken out of the owner first, since ending routines would otherwise change the list during
    // the loop. Clearing Owner below then spares End the search in it.
    handles.swap(owner._routines);
    for (RoutineHandle handle : handles) {
        const std::size_t index = IndexOf(handle);
        if (index != None) {
            _slots[index].Owner = nullptr;
            Stop(handle);
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const std::size_t index = IndexOf(handle);
    // A routine flagged to stop counts as stopped, though its current step is still running.
    return index != None && !_slots[index].StopRequested;
}

void RoutineScheduler::ResumeDue(std::int64_t frame, double time, double unscaledTime) {
    CompactOrder();
    _resuming = true;
    // Fixed before the loop: routines started during the pass land beyond it, and Start has
    // already run their first step.
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = IndexOf(_order[i]);
        if (index == None) {
            continue;
        }
        const Slot& slot = _slots[index];
        // The frame test gives every wait its minimum length: a routine last stepped in frame 7 is
        // passed over for the rest of frame 7, even if its time is up, and can resume in frame 8.
        if (slot.Running || slot.StopRequested || slot.LastStepFrame >= frame) {
            continue;
        }
        // A component whose destruction is pending is not resumed; it goes at the end of the frame.
        if (slot.Owner != nullptr && slot.Owner->IsDestroyRequested()) {
            continue;
        }
        const Routine::Handle current = Innermost(slot.Root);
        const Routine::promise_type& promise = current.promise();
        bool due = false;
        switch (promise.Wait) {
        case Routine::WaitKind::Frame:
        case Routine::WaitKind::None:
            due = true;
            break;
        case Routine::WaitKind::ScaledUntil:
            due = time >= promise.Until;
            break;
        case Routine::WaitKind::RealUntil:
            due = unscaledTime >= promise.Until;
            break;
        case Routine::WaitKind::Inner:
            break;
        }
        if (due) {
            Run(index, current, frame);
        }
    }
    _resuming = false;
}

void RoutineScheduler::Clear() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].Root) {
            _slots[i].Owner = nullptr;
            End(i);
        }
    }
    _order.clear();
}

// The low 32 bits hold the index plus one, the high 32 bits the generation: 0x0000000300000005 is
// slot 4, generation 3. The plus one keeps an Id of 0 from naming any slot.
std::size_t RoutineScheduler::IndexOf(RoutineHandle handle) const {
    const std::uint64_t low = handle.Id & 0xFFFFFFFFu;
    if (low == 0 || low > _slots.size()) {
        return None;
    }
    const std::size_t index = static_cast<std::size_t>(low - 1);
    const Slot& slot = _slots[index];
    if (!slot.Root || slot.Generation != static_cast<std::uint32_t>(handle.Id >> 32)) {
        return None;
    }
    return index;
}

RoutineHandle RoutineScheduler::HandleOf(std::size_t index) const {
    return RoutineHandle{(static_cast<std::uint64_t>(_slots[index].Generation) << 32) |
                         static_cast<std::uint64_t>(index + 1)};
}

// Walks the chain in a loop instead of recursing: awaiting a routine moves `current` inwards,
// finishing one moves it outwards. Running must be set before the first resume, or a Stop from
// inside the step would destroy the executing frame.
void RoutineScheduler::Run(std::size_t index, Routine::Handle current, std::int64_t frame) {
    _slots[index].Running = true;
    for (;;) {
        current.resume();
        // Re-read the slot after every step: a step may start routines and grow the table.
        Slot& slot = _slots[index];
        // Tested before done(), so a stop wins over the step's outcome: an exception thrown by
        // that step is not reported.
        if (slot.StopRequested) {
            End(index);
            return;
        }
        Routine::promise_type& promise = current.promise();
        if (current.done()) {
            // An error ends the whole chain; the awaiting routines are destroyed without a chance
            // to catch it.
            if (promise.Error) {
                ReportError(slot.Owner, promise.Error);
                End(index);
                return;
            }
            const Routine::Handle outer = promise.Outer;
            if (!outer) {
                End(index);
                return;
            }
            // The routine that awaited this one continues in the same phase.
            outer.promise().Inner = nullptr;
            outer.promise().Wait = Routine::WaitKind::None;
            // Only after the outer frame has dropped its link, as Innermost would otherwise follow
            // it into freed memory.
            current.destroy();
            current = outer;
            continue;
        }
        if (promise.Wait == Routine::WaitKind::Inner) {
            current = Routine::Handle::from_promise(*promise.Inner);
            continue;
        }
        if (promise.Wait == Routine::WaitKind::None) {
            continue;
        }
        slot.Running = false;
        slot.LastStepFrame = frame;
        return;
    }
}

void RoutineScheduler::End(std::size_t index) {
    Slot& slot = _slots[index];
    // Taken before the generation changes, or it would not match the entry in the owner's list.
    const RoutineHandle handle = HandleOf(index);
    const Routine::Handle root = slot.Root;
    if (slot.Owner != nullptr) {
        std::vector<RoutineHandle>& owned = slot.Owner->_routines;
        const auto it = std::find(owned.begin(), owned.end(), handle);
        if (it != owned.end()) {
            owned.erase(it);
        }
    }
    // From here on IndexOf rejects the handle, so a frame destructor that calls Stop with it has
    // no effect.
    slot.Root = {};
    slot.Owner = nullptr;
    slot.Running = false;
    slot.StopRequested = false;
    // Wraps from the highest value to 1, so a generation is never 0.
    slot.Generation = slot.Generation == 0xFFFFFFFFu ? 1u : slot.Generation + 1u;
    _free.push_back(index);
    --_live;
    // Last, as the frames' destructors run user code.
    DestroyChain(root);
}

// remove_if keeps the survivors in order, which the start-order resumption relies on.
void RoutineScheduler::CompactOrder() {
    _order.erase(
        std::remove_if(_order.begin(), _order.end(), [this](RoutineHandle handle) { return IndexOf(handle) == None; }),
        _order.end());
}

Routine::Handle RoutineScheduler::Innermost(Routine::Handle root) {
    Routine::Handle current = root;
    while (current.promise().Inner != nullptr) {
        current = Routine::Handle::from_promise(*current.promise().Inner);
    }
    return current;
}

void RoutineScheduler::DestroyChain(Routine::Handle root) {
    // Innermost first: an outer frame still refers to the one it awaits.
    Routine::Handle current = Innermost(root);
    while (current) {
        // Read before the destroy, because the promise lives inside the frame.
        const Routine::Handle outer = current.promise().Outer;
        current.destroy();
        current = outer;
    }
}

} // namespace Engine
