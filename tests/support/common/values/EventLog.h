#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace TestSupport {

// Records raised events as text, "Name(arg, arg)", so that tests can compare both the arguments and
// the order across several events. Declare the log before the objects it watches.
class EventLog {
public:
    template <typename... Args>
    void Watch(Engine::EventSource<Args...>& source, std::string name) {
        source.Add([this, name](Args... args) { _entries.push_back(Format(name, args...)); });
    }

    // The entries recorded since the last call, which starts a fresh record.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(_entries);
        return taken;
    }

    const std::vector<std::string>& Entries() const { return _entries; }

private:
    template <typename... Args>
    static std::string Format(const std::string& name, const Args&... args) {
        std::ostringstream text;
        text << std::boolalpha << name << "(";
        const char* separator = "";
        ((text << separator << args, separator = ", "), ...);
        text << ")";
        return text.str();
    }

    std::vector<std::string> _entries;
};

using Entries = std::vector<std::string>;

} // namespace TestSupport
