#pragma once

#include "common/occupied/IOccupied.h"

namespace Zelt::Common::Occupied {

// Plain open and busy flags. Each event is raised only when its flag really changes.
class Occupied : public IOccupied {
public:
    explicit Occupied(bool isOpen = false, bool isBusy = false);
    Occupied(const Occupied&) = delete;
    Occupied& operator=(const Occupied&) = delete;

    Engine::EventSource<bool>& OpenChanged() override { return _openChanged; }
    Engine::EventSource<bool>& BusyChanged() override { return _busyChanged; }
    bool IsOpen() const override { return _isOpen; }
    bool IsBusy() const override { return _isBusy; }
    void SetIsOpen(bool isOpen);
    void SetIsBusy(bool isBusy);

private:
    bool _isOpen = false;
    bool _isBusy = false;
    Engine::Event<bool> _openChanged;
    Engine::Event<bool> _busyChanged;
};

} // namespace Zelt::Common::Occupied
