#pragma once

#include <queue>

#include "common/preview/IPreviewOpenable.h"
#include "common/preview/PreviewQueueData.h"

namespace Zelt::Common::Preview {

// Shows previews one at a time, in the order they were added: each stays until its openable
// opens, then the next one starts. Entries whose openable is already open are passed over.
// The previews and their openables must outlive the queue (it listens to the current one).
class PreviewOpenableQueue {
public:
    PreviewOpenableQueue() = default;
    ~PreviewOpenableQueue();
    PreviewOpenableQueue(const PreviewOpenableQueue&) = delete;
    PreviewOpenableQueue& operator=(const PreviewOpenableQueue&) = delete;

    void Add(IPreviewOpenable& preview);

private:
    void PreviewFirst();
    void OpenableOnOpenChanged(bool isOpen);
    void Unsubscribe();

    std::queue<PreviewQueueData> _queue;
    // The openable of the entry being previewed, while we listen to it.
    IOpenable* _subscribed = nullptr;
};

} // namespace Zelt::Common::Preview
