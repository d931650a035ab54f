#pragma once

#include "common/IOpenable.h"
#include "common/preview/IPreviewOpenable.h"

namespace Zelt::Common::Preview {

// One waiting preview and the openable it waits for (taken when the preview was queued).
struct PreviewQueueData {
    IPreviewOpenable* Preview = nullptr;
    IOpenable* Openable = nullptr;
};

} // namespace Zelt::Common::Preview
