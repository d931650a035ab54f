/*
 * Presents several rows as one queue. New visitors go through ChooseQueue, which compares the
 * rows' lengths, while releases start from a cursor that moves on one row per request and fall
 * back to a scan of all rows. The group keeps its own total beside the rows' counts. A release by
 * ToFree lowers that total through the row's VisitorLeft event, whereas the two TryGet methods
 * raise no such event in the row and lower it themselves; mixing the two ways would count a
 * departure twice or not at all.
 */
#include "visitors/interactable/queueable/QueueGroup.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/interactable/queueable/Queue.h"

namespace Game::Interactable::Queueable {

void QueueGroup::Describe(Engine::Fields<QueueGroup>& f) { f.Field("_queues", &QueueGroup::_queues); }

void QueueGroup::Awake() {
    const auto empty =
        std::remove_if(_queues.begin(), _queues.end(), [](const Engine::WeakRef<Queue>& queue) { return !queue; });
    if (empty != _queues.end()) {
        Engine::Log::Error("The queue group '" + GetNode().Name() +
                           "' has empty entries in _queues; they are left out.");
        _queues.erase(empty, _queues.end());
    }
    if (_queues.empty()) {
        Engine::Log::Error("The queue group '" + GetNode().Name() + "' has no _queues: it takes nobody.");
    }
    // The rows' count events are not used: the group's total follows its own calls and the rows'
    // VisitorLeft.
    for (const Engine::WeakRef<Queue>& queue : _queues) {
        queue->Reached().Add<&QueueGroup::QueueOnReached>(this);
        queue->VisitorLeft().Add<&QueueGroup::QueueOnVisitorLeft>(this);
    }
}

void QueueGroup::OnDestroy() {
    for (const Engine::WeakRef<Queue>& queue : _queues) {
        // A row can be destroyed before the group, and then there is nothing left to unsubscribe
        // from.
        if (Queue* alive = queue.Get()) {
            alive->Reached().Remove<&QueueGroup::QueueOnReached>(this);
            alive->VisitorLeft().Remove<&QueueGroup::QueueOnVisitorLeft>(this);
        }
    }
}

Queue* QueueGroup::GetQueue(int index) const {
    if (index < 0 || index >= QueueCount()) {
        return nullptr;
    }
    return _queues[static_cast<std::size_t>(index)].Get();
}

void QueueGroup::SetVisitorCount(int visitorCount) {
    _visitorCount = visitorCount;
    _visitorCountValueChanged.Raise(visitorCount);
}

Queue* QueueGroup::ChooseQueue() const {
    if (_queues.empty()) {
        return nullptr;
    }
    // A full first row stays the candidate unless a free row has fewer visitors than it, so
    // the choice can fail while a longer row still has room.
    Queue* candidate = _queues.front().Get();
    // The comparison is strict, so the earlier row wins a tie: with free rows holding 2, 1 and 1
    // visitors, the second is chosen and the third does not replace it.
    for (const Engine::WeakRef<Queue>& queue : _queues) {
        if (queue->IsFree() && queue->VisitorCount() < candidate->VisitorCount()) {
            candidate = queue.Get();
        }
    }
    return candidate->IsFree() ? candidate : nullptr;
}

Queue& QueueGroup::NextQueue() {
    // The cursor advances before it is used. With three rows the first calls give rows 1, 2, 0 and
    // then 1 again; a single row always gives 0. There must be at least one row, since the
    // remainder by zero is undefined, which is why the callers test for an empty list first.
    _freeIndex = (_freeIndex + 1) % QueueCount();
    return *_queues[static_cast<std::size_t>(_freeIndex)];
}

bool QueueGroup::TryAddVisitor(Visitor& visitor) {
    Queue* queue = ChooseQueue();
    if (queue == nullptr || !queue->TryAddVisitor(visitor)) {
        return false;
    }
    SetVisitorCount(_visitorCount + 1);
    return true;
}

bool QueueGroup::TryLoadVisitor(Visitor& visitor) {
    Queue* queue = ChooseQueue();
    if (queue == nullptr || !queue->TryLoadVisitor(visitor)) {
        return false;
    }
    SetVisitorCount(_visitorCount + 1);
    return true;
}

bool QueueGroup::TryGetNextVisitor(Visitor*& visitor) {
    visitor = nullptr;
    if (_queues.empty()) {
        return false;
    }
    bool found = NextQueue().TryGetNextVisitor(visitor);
    // When the row whose turn it is has nobody at its head, the others are tried from the first
    // on. The cursor stays on the row that was asked first, so the next turn goes to the row after
    // that one, not after the row that served.
    for (std::size_t i = 0; !found && i < _queues.size(); ++i) {
        found = _queues[i]->TryGetNextVisitor(visitor);
    }
    if (!found) {
        return false;
    }
    // The row has lowered only its own count and raised no VisitorLeft, so the total is corrected
    // here.
    SetVisitorCount(_visitorCount - 1);
    return true;
}

bool QueueGroup::ToFree() {
    if (_queues.empty()) {
        return false;
    }
    // The count falls when the row raises VisitorLeft.
    if (NextQueue().ToFree()) {
        return true;
    }
    for (const Engine::WeakRef<Queue>& queue : _queues) {
        if (queue->ToFree()) {
            return true;
        }
    }
    return false;
}

bool QueueGroup::TryGetVisitor(Visitor*& visitor) {
    for (const Engine::WeakRef<Queue>& queue : _queues) {
        if (queue->TryGetVisitor(visitor)) {
            // Takes from the back of the first row that has anyone, without balancing the rows;
            // again no VisitorLeft comes from the row.
            SetVisitorCount(_visitorCount - 1);
            return true;
        }
    }
    visitor = nullptr;
    return false;
}

bool QueueGroup::IsFree() const {
    return std::any_of(_queues.begin(), _queues.end(),
                       [](const Engine::WeakRef<Queue>& queue) { return queue->IsFree(); });
}

int QueueGroup::GetFreePointCount() const {
    int count = 0;
    for (const Engine::WeakRef<Queue>& queue : _queues) {
        // For example, a row of 5 points with 2 visitors and a full row of 4 give 3 + 0 = 3.
        count += queue->GetFreePointCount();
    }
    return count;
}

void QueueGroup::QueueOnReached(Visitor& visitor) { _reached.Raise(visitor); }

void QueueGroup::QueueOnVisitorLeft(Visitor& visitor) {
    // Runs inside the row's ToFree, after the row has updated its own count. The total falls
    // before the event is passed on, so listeners of the group find both counts up to date.
    SetVisitorCount(_visitorCount - 1);
    _visitorLeft.Raise(visitor);
}

} // namespace Game::Interactable::Queueable
