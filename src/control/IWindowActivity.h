#pragma once

namespace Zelt::Control {

// Tells whether a window is shown over the field; movement input stands still while one is.
class IWindowActivity {
public:
    virtual ~IWindowActivity() = default;
    virtual bool IsActive() const = 0;
};

} // namespace Zelt::Control
