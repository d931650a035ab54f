/*
 * Runs a checkout from two event sources: the opener, whose filling opens the place for good, and
 * the timer, whose completion is passed on as Serviced. The opener is listened to only while the
 * place is closed, the timer for the whole life of the object.
 */
#include "state/ServicePlaceState.h"

#include "common/scientific_notation/ScientificNotationData.h"

namespace Game::Core {

ServicePlaceState::ServicePlaceState(const ServicePlaceConfig& config, const ServicePlaceStateData& data)
    : _config(config), _fillOpener(data.FillOpenPrice, config.OpenPrice, false), _visitorsInside(data.VisitorsInside),
      _moneyStack(data.MoneyStackValue.ToDouble()), _isOpen(data.IsOpen) {
    // Attached before the early return below, because places that are already open need it too.
    _timer.Completed().Add<&ServicePlaceState::TimerOnCompleted>(this);
    if (_isOpen) {
        return;
    }
    if (_fillOpener.IsFull()) {
        // Already paid in full (or free): nobody can be listening yet, so it simply is open.
        _isOpen = true;
    } else {
        _isWaitingForOpener = true;
        // With an OpenPrice of 100 and 40 saved, the place stays closed and waits here for the
        // other 60.
        _fillOpener.Fulled().Add<&ServicePlaceState::FillOpenerOnFulled>(this);
    }
}

ServicePlaceState::~ServicePlaceState() {
    if (_isWaitingForOpener) {
        _fillOpener.Fulled().Remove<&ServicePlaceState::FillOpenerOnFulled>(this);
    }
    _timer.Completed().Remove<&ServicePlaceState::TimerOnCompleted>(this);
}

bool ServicePlaceState::Serve() {
    if (_timer.IsActive()) {
        return false;
    }
    // A call during a running service is refused above, so it never restarts the countdown: asked
    // again after 3 seconds, the service still ends at 4.
    _timer.Start(ServiceTime);
    return true;
}

void ServicePlaceState::StopService() { _timer.Stop(); }

ServicePlaceStateData ServicePlaceState::GetStateData() const {
    // The values are given by position and must follow the field order of the struct. The timer is
    // not among them, so a service in progress is not saved.
    return ServicePlaceStateData{_config.Id, _isOpen, _fillOpener.Current(), _visitorsInside.GetStateData(),
                                 Zelt::ScientificNotation::ScientificNotationData(_moneyStack.Value())};
}

void ServicePlaceState::FillOpenerOnFulled(bool isFull) {
    if (!isFull) {
        return;
    }
    // The flag and the handler go together, or the destructor would remove the handler a second
    // time. _isOpen is set before the raise, so listeners find the place already open.
    _isWaitingForOpener = false;
    _fillOpener.Fulled().Remove<&ServicePlaceState::FillOpenerOnFulled>(this);
    _isOpen = true;
    _openChanged.Raise(*this, true);
}

void ServicePlaceState::TimerOnCompleted() { _serviced.Raise(); }

} // namespace Game::Core
