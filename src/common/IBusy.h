#pragma once

#include "engine/core/Event.h"

namespace Zelt::Common {

// Something that can be busy: busy means it cannot take anyone else right now.
// Places are busy through several roles at once, so derive from this interface virtually
// (`class X : public virtual IBusy`); then every role shares one BusyChanged and one IsBusy.
class IBusy {
public:
    virtual ~IBusy() = default;
    // Raised with the new value.
    virtual Engine::EventSource<bool>& BusyChanged() = 0;
    virtual bool IsBusy() const = 0;
};

} // namespace Zelt::Common
