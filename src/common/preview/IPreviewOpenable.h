#pragma once

#include "common/IOpenable.h"

namespace Zelt::Common::Preview {

// Something that can show the player what opening it would bring (a camera move, a highlight),
// and the openable whose opening ends that preview.
class IPreviewOpenable {
public:
    virtual ~IPreviewOpenable() = default;
    virtual IOpenable& Openable() = 0;
    virtual void Preview() = 0;
};

} // namespace Zelt::Common::Preview
