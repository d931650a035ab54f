/*
 * Stores a service point's busy flag and visitor count and announces them: the flag on a real
 * change, the count at every call.
 */
#include "world/service/ServicePoint.h"

namespace Game::GameWorld::Service {

void ServicePoint::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

void ServicePoint::SetVisitorCount(int visitorCount) {
    _visitorCount = visitorCount;
    _visitorCountValueChanged.Raise();
}

} // namespace Game::GameWorld::Service
