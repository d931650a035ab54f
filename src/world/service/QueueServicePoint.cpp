/*
 * Presents a visitor queue as a service point by passing calls down to the queue and turning its
 * events into its own. A visitor goes from TryAddVisitor to the head, where Reached is raised;
 * ToFree releases it, and it then either enters the output point or is reported through
 * VisitorLeft straight away. Calls go through _followedQueue, which is set between Init and
 * Destroy, so outside that span there is no room and nobody is taken.
 */
#include "world/service/QueueServicePoint.h"

#include "engine/core/Errors.h"
#include "engine/serialization/Fields.h"
#include "visitors/interactable/gathering/common/GatheringPlace.h"
#include "visitors/interactable/queueable/QueueBehaviour.h"
#include "world/WorldDataError.h"

namespace Game::GameWorld::Service {

void QueueServicePoint::Describe(Engine::Fields<QueueServicePoint>& f) {
    f.Field("_queue", &QueueServicePoint::_queue);
    f.Field("_outputPoint", &QueueServicePoint::_outputPoint);
}

void QueueServicePoint::Init() {
    Destroy();
    Interactable::Queueable::QueueBehaviour* queue = _queue.Get();
    if (queue == nullptr) {
        throw WorldDataError(*this, "_queue", "no queue is given");
    }
    queue->Reached().Add<&QueueServicePoint::QueueOnReached>(this);
    queue->VisitorLeft().Add<&QueueServicePoint::QueueOnVisitorLeft>(this);
    queue->VisitorCountValueChanged().Add<&QueueServicePoint::QueueOnVisitorCountValueChanged>(this);
    _followedQueue = queue;
    if (Interactable::Gathering::Common::GatheringPlace* output = _outputPoint.Get()) {
        output->Init();
        output->VisitorLeft().Add<&QueueServicePoint::OutputPointOnVisitorLeft>(this);
        _followedOutput = output;
    }
    // Nobody counts as reached at first; the count and the busy state are read from the queue, as
    // visitors may have joined before the subscription.
    SetIsReached(false);
    SetVisitorCount(queue->VisitorCount());
    UpdateBusy();
}

void QueueServicePoint::Destroy() {
    if (Interactable::Queueable::QueueBehaviour* queue = _followedQueue.Get()) {
        queue->Reached().Remove<&QueueServicePoint::QueueOnReached>(this);
        queue->VisitorLeft().Remove<&QueueServicePoint::QueueOnVisitorLeft>(this);
        queue->VisitorCountValueChanged().Remove<&QueueServicePoint::QueueOnVisitorCountValueChanged>(this);
    }
    _followedQueue.Reset();
    if (Interactable::Gathering::Common::GatheringPlace* output = _followedOutput.Get()) {
        output->VisitorLeft().Remove<&QueueServicePoint::OutputPointOnVisitorLeft>(this);
        // Init started the output point, so it is stopped here too; the queue itself is only
        // unsubscribed from.
        output->Destroy();
    }
    _followedOutput.Reset();
}

int QueueServicePoint::GetFreePlacesCount() const {
    const Interactable::Queueable::QueueBehaviour* queue = _followedQueue.Get();
    return queue != nullptr ? queue->GetFreePointCount() : 0;
}

bool QueueServicePoint::TryAddVisitor(Visitor& visitor) {
    Interactable::Queueable::QueueBehaviour* queue = _followedQueue.Get();
    return queue != nullptr && queue->TryAddVisitor(visitor);
}

bool QueueServicePoint::TryLoadVisitor(Visitor& visitor) {
    Interactable::Queueable::QueueBehaviour* queue = _followedQueue.Get();
    return queue != nullptr && queue->TryLoadVisitor(visitor);
}

bool QueueServicePoint::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    throw Engine::NotImplementedError("A queue service point gives up its visitors only at the head");
}

void QueueServicePoint::ToFree() {
    // Cleared before the queue moves: freeing the head may bring the next visitor up and raise
    // Reached, and clearing afterwards would wipe that out.
    SetIsReached(false);
    if (Interactable::Queueable::QueueBehaviour* queue = _followedQueue.Get()) {
        queue->ToFree();
    }
}

void QueueServicePoint::QueueOnReached(Visitor& visitor) {
    SetIsReached(true);
    _reached.Raise(visitor);
}

void QueueServicePoint::QueueOnVisitorLeft(Visitor& visitor) {
    // An output point that refuses the visitor does not hold it back; it then counts as having
    // left at once.
    if (Interactable::Gathering::Common::GatheringPlace* output = _followedOutput.Get();
        output != nullptr && output->TryAddVisitor(visitor)) {
        return;
    }
    _visitorLeft.Raise(visitor);
}

void QueueServicePoint::OutputPointOnVisitorLeft(Visitor& visitor) { _visitorLeft.Raise(visitor); }

void QueueServicePoint::QueueOnVisitorCountValueChanged(int count) {
    // Busy is refreshed first, so whoever hears the new count finds the busy state already in
    // step.
    UpdateBusy();
    SetVisitorCount(count);
}

void QueueServicePoint::UpdateBusy() {
    const Interactable::Queueable::QueueBehaviour* queue = _followedQueue.Get();
    // No queue counts as busy, matching the 0 free places reported then.
    SetIsBusy(queue == nullptr || !queue->IsFree());
}

} // namespace Game::GameWorld::Service
