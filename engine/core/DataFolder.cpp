/*
 * Works out the data folder anew on each call: the override first, then the environment, then the
 * user's home. The override and its mutex sit in one function-local static shared by Path and
 * SetOverride.
 */
#include "engine/core/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace Engine {

namespace {

struct Override {
    std::mutex Mutex;
    std::filesystem::path Path;
};

Override& CurrentOverride() {
    static Override current;
    return current;
}

// The variable's value, or nothing when it is unset or empty (an empty XDG variable means
// "use the default" by the XDG rules, and we treat ours the same way).
const char* NonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

std::filesystem::path HomeFolder() {
    if (const char* home = NonEmptyVariable("HOME")) {
        return home;
    }
    // sysconf gives -1 when there is no fixed limit; the buffer then gets 16384 bytes.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry and shows that by a null result, so
    // both are tested. pw_dir points into buffer, so it is copied into the returned path.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return found->pw_dir;
    }
    throw InvalidOperationError("Cannot find the persistent data folder: HOME is not set and the user has no home "
                                "folder. Set GROCER_DATA_HOME.");
}

} // namespace

std::filesystem::path DataFolder::Path() {
    {
        Override& current = CurrentOverride();
        // Held until the returned copy is made, so another thread cannot change the path halfway.
        std::lock_guard lock(current.Mutex);
        if (!current.Path.empty()) {
            return current.Path;
        }
    }
    // Used as it stands: /data here means /data, while XDG_DATA_HOME=/data means /data/grocer.
    if (const char* dataHome = NonEmptyVariable("GROCER_DATA_HOME")) {
        return dataHome;
    }
    if (const char* xdgDataHome = NonEmptyVariable("XDG_DATA_HOME")) {
        return std::filesystem::path(xdgDataHome) / "grocer";
    }
    return HomeFolder() / ".local" / "share" / "grocer";
}

void DataFolder::SetOverride(std::filesystem::path path) {
    Override& current = CurrentOverride();
    std::lock_guard lock(current.Mutex);
    current.Path = std::move(path);
}

} // namespace Engine
