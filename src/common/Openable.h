#pragma once

#include "common/IOpenable.h"

namespace Zelt::Common {

// A plain open flag. OpenChanged is raised only when the flag really changes.
class Openable : public virtual IOpenable {
public:
    explicit Openable(bool isOpen = false);
    Openable(const Openable&) = delete;
    Openable& operator=(const Openable&) = delete;

    Engine::EventSource<bool>& OpenChanged() override { return _openChanged; }
    bool IsOpen() const override { return _isOpen; }
    void SetIsOpen(bool isOpen);

private:
    bool _isOpen = false;
    Engine::Event<bool> _openChanged;
};

} // namespace Zelt::Common
