#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Warning, Error };

struct LogEntry {
    LogLevel Level;
    std::string Message;
};

// The game's log: warnings and errors only. By default entries go to standard error;
// a LogCapture redirects them for as long as it lives.
class Log {
public:
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    using Sink = std::function<void(const LogEntry&)>;
    // Replaces the sink and returns the previous one. An empty sink restores standard error.
    static Sink SetSink(Sink sink);
};

// Collects every log entry written while it exists (tests use it to assert on messages).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    std::vector<std::string> Messages(LogLevel level) const;
    std::vector<std::string> Warnings() const { return Messages(LogLevel::Warning); }
    std::vector<std::string> Errors() const { return Messages(LogLevel::Error); }
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    Log::Sink _previous;
};

} // namespace Engine
