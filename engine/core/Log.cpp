#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {

namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

void WriteToStandardError(const LogEntry& entry) {
    const char* prefix = entry.Level == LogLevel::Error ? "error" : "warning";
    std::fprintf(stderr, "[%s] %.*s\n", prefix, static_cast<int>(entry.Message.size()), entry.Message.data());
}

} // namespace

void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }

void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogEntry entry{level, std::string(message)};
    if (Sink& sink = CurrentSink()) {
        sink(entry);
    } else {
        WriteToStandardError(entry);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    _previous = Log::SetSink([this](const LogEntry& entry) { _entries.push_back(entry); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> result;
    for (const LogEntry& e : _entries) {
        if (e.Level == level) {
            result.push_back(e.Message);
        }
    }
    return result;
}

} // namespace Engine
