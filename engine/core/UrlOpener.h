#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Opens web addresses with the platform's link opener.
//
// Only http and https addresses are opened; anything else (another scheme, an empty address,
// control characters or spaces) is refused with a warning in the log. Every accepted address
// is recorded, so headless runs and tests can see what would have been opened. Headless runs
// stop there; once the desktop backend switches the system opener on, the address is also
// handed to xdg-open as its one argument, without a shell in between.
class UrlOpener {
public:
    UrlOpener() = delete;

    // True when the address was accepted (and, with the system opener on, handed to it).
    static bool Open(std::string_view url);

    // Whether Open would accept the address.
    static bool IsWebAddress(std::string_view url);

    // The last address accepted, and how many were accepted since the last Reset.
    static const std::string& LastOpened();
    static int OpenedCount();
    static void Reset();

    // Off by default: headless runs and tests never start a process.
    static void UseSystemOpener(bool use);
    static bool IsUsingSystemOpener();
};

} // namespace Engine
