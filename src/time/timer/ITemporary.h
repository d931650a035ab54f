#pragma once

#include "time/timer/ITimer.h"

namespace Zelt::Time::Timer {

// An object with a timer that can be shown or accelerated (a rest point, a service place,
// a storage rack). The timer may be missing (nullptr) until the object has been set up.
class ITemporary {
public:
    virtual ~ITemporary() = default;
    virtual ITimer* Timer() const = 0;
};

} // namespace Zelt::Time::Timer
