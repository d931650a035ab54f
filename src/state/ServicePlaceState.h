#pragma once

#include "common/progress/DoubleProgress.h"
#include "engine/core/Event.h"
#include "state/MoneyStackState.h"
#include "state/VisitorsInsideState.h"
#include "state/configs/ServicePlaceConfig.h"
#include "state/data/WorldStateData.h"
#include "time/timer/ProgressTimer.h"

namespace Game::Core {

// A checkout counter: paid open like a shelf, it serves one visitor at a time for ServiceTime
// seconds of game time and holds the money paid there until it is collected.
//
// The service timer counts on whichever timer ticker runs, even one built after the state.
class ServicePlaceState {
public:
    static constexpr double ServiceTime = 4.0;

    ServicePlaceState(const ServicePlaceConfig& config, const ServicePlaceStateData& data);
    ~ServicePlaceState();
    ServicePlaceState(const ServicePlaceState&) = delete;
    ServicePlaceState& operator=(const ServicePlaceState&) = delete;

    Engine::EventSource<ServicePlaceState&, bool>& OpenChanged() { return _openChanged; }
    // A service ran its full time.
    Engine::EventSource<>& Serviced() { return _serviced; }

    bool IsOpen() const { return _isOpen; }
    int Id() const { return _config.Id; }
    const ServicePlaceConfig& Config() const { return _config; }
    Zelt::Common::Progress::DoubleProgress& FillOpener() { return _fillOpener; }
    const Zelt::Common::Progress::DoubleProgress& FillOpener() const { return _fillOpener; }
    Zelt::Time::Timer::ProgressTimer& Timer() { return _timer; }
    const Zelt::Time::Timer::ProgressTimer& Timer() const { return _timer; }
    VisitorsInsideState& VisitorsInside() { return _visitorsInside; }
    const VisitorsInsideState& VisitorsInside() const { return _visitorsInside; }
    MoneyStackState& MoneyStack() { return _moneyStack; }
    const MoneyStackState& MoneyStack() const { return _moneyStack; }

    // Starts serving unless a service is already running; returns whether it started.
    bool Serve();
    // Breaks off a running service (nothing is served).
    void StopService();

    ServicePlaceStateData GetStateData() const;

private:
    void FillOpenerOnFulled(bool isFull);
    void TimerOnCompleted();

    ServicePlaceConfig _config;
    Zelt::Common::Progress::DoubleProgress _fillOpener;
    Zelt::Time::Timer::ProgressTimer _timer;
    VisitorsInsideState _visitorsInside;
    MoneyStackState _moneyStack;
    bool _isOpen;
    bool _isWaitingForOpener = false;
    Engine::Event<ServicePlaceState&, bool> _openChanged;
    Engine::Event<> _serviced;
};

} // namespace Game::Core
