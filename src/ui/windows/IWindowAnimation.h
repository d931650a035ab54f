#pragma once

#include <functional>

namespace Zelt::UI::Windows {

// How a window appears and goes: shows its node at the start of opening and hides it at the
// end of closing. Each move calls its callback once it is finished (InstanceClose at once).
// A window's node carries exactly one.
class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;
    virtual void Open(std::function<void()> callback) = 0;
    virtual void Close(std::function<void()> callback) = 0;
    virtual void InstanceClose(std::function<void()> callback) = 0;
};

} // namespace Zelt::UI::Windows
