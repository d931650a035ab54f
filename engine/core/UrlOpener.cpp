/*
 * Opens http and https addresses and keeps a record of them. Open first passes the text through
 * IsWebAddress, then stores it in one process-wide OpenerState, and only then, if the system
 * opener is switched on, starts xdg-open through SpawnSystemOpener. The other methods read or
 * change that same state, so a switch set once holds for later calls to Open.
 */
#include "engine/core/UrlOpener.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace Engine {

namespace {

struct OpenerState {
    std::string LastOpened;
    int OpenedCount = 0;
    bool UseSystem = false;
};

// Built on the first call, so code that runs during static initialisation can use it too.
OpenerState& State() {
    static OpenerState state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Hands the address to xdg-open as a single argument: no shell ever sees it. The child is
// reaped on a detached thread, since xdg-open may wait for the browser it starts.
bool SpawnSystemOpener(const std::string& url) {
    // argv takes pointers to writable characters, hence the two local strings; the null pointer
    // ends the list.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so the message is built from result and not
    // from errno.
    if (result != 0) {
        Log::Warning("[UrlOpener] Could not start xdg-open: " + std::string(std::strerror(result)));
        return false;
    }
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait with EINTR before the child has ended, so only that
        // error repeats it.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace

bool UrlOpener::IsWebAddress(std::string_view url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() == rest) {
        return false; // a scheme without a host
    }
    for (const char c : url) {
        // Without the cast, bytes of 0x80 and above could be negative where char is signed and
        // would be refused as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) {
            return false;
        }
    }
    return true;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("[UrlOpener] Refused to open \"" + std::string(url) + "\": only http and https addresses open.");
        return false;
    }
    OpenerState& state = State();
    // Recorded before the launch, so an address still counts when xdg-open fails to start and Open
    // returns false.
    state.LastOpened.assign(url);
    ++state.OpenedCount;
    if (state.UseSystem) {
        return SpawnSystemOpener(state.LastOpened);
    }
    return true;
}

const std::string& UrlOpener::LastOpened() { return State().LastOpened; }

int UrlOpener::OpenedCount() { return State().OpenedCount; }

// Clears the record but leaves UseSystem as it was.
void UrlOpener::Reset() {
    OpenerState& state = State();
    state.LastOpened.clear();
    state.OpenedCount = 0;
}

void UrlOpener::UseSystemOpener(bool use) { State().UseSystem = use; }

bool UrlOpener::IsUsingSystemOpener() { return State().UseSystem; }

} // namespace Engine
