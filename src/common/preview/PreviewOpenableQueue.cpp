#include "common/preview/PreviewOpenableQueue.h"

namespace Zelt::Common::Preview {

PreviewOpenableQueue::~PreviewOpenableQueue() { Unsubscribe(); }

void PreviewOpenableQueue::Add(IPreviewOpenable& preview) {
    _queue.push(PreviewQueueData{&preview, &preview.Openable()});
    if (_queue.size() == 1) {
        PreviewFirst();
    }
}

void PreviewOpenableQueue::PreviewFirst() {
    while (!_queue.empty()) {
        const PreviewQueueData first = _queue.front();
        if (first.Openable->IsOpen()) {
            _queue.pop();
            continue;
        }
        // Listen before previewing: a preview that opens its openable at once must still
        // move the queue on.
        _subscribed = first.Openable;
        _subscribed->OpenChanged().Add<&PreviewOpenableQueue::OpenableOnOpenChanged>(this);
        first.Preview->Preview();
        return;
    }
}

void PreviewOpenableQueue::OpenableOnOpenChanged(bool) {
    // Any change ends the preview, whichever way it went.
    Unsubscribe();
    _queue.pop();
    PreviewFirst();
}

void PreviewOpenableQueue::Unsubscribe() {
    if (_subscribed != nullptr) {
        _subscribed->OpenChanged().Remove<&PreviewOpenableQueue::OpenableOnOpenChanged>(this);
        _subscribed = nullptr;
    }
}

} // namespace Zelt::Common::Preview
