/*
 * Hands out the one hub, held as a function-local static.
 */
#include "time/timer/TimerHub.h"

namespace Zelt::Time::Timer {

TimerHub& TimerHub::Instance() {
    static TimerHub hub;
    return hub;
}

} // namespace Zelt::Time::Timer
