/*
 * Writes log lines under one mutex, either to an installed sink or, with none, to standard error.
 * Standard error gets debug lines only when LUMO_LOG is exactly debug.
 */
#include "lumo/log.hpp"

#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>

namespace lumo {
namespace {

std::mutex g_mutex;
LogSink g_sink;

bool debug_enabled() {
    // The variable is read once, on the first debug call without a sink; later changes to it are
    // ignored.
    static const bool enabled = [] {
        const char* value = std::getenv("LUMO_LOG");
        return value != nullptr && std::string_view(value) == "debug";
    }();
    return enabled;
}

std::string_view level_name(LogLevel level) {
    switch (level) {
        case LogLevel::debug:
            return "debug";
        case LogLevel::info:
            return "info";
        case LogLevel::warn:
            return "warn";
        case LogLevel::error:
            return "error";
    }
    return "?";
}

}  // namespace

void log(LogLevel level, std::string_view message) {
    std::lock_guard lock(g_mutex);
    // The sink gets every level, debug included, and runs under g_mutex, so a sink that logs again
    // blocks on it.
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    if (level == LogLevel::debug && !debug_enabled()) return;
    std::cerr << "wendelmoor [" << level_name(level) << "] " << message << '\n';
}

LogSink set_log_sink(LogSink sink) {
    std::lock_guard lock(g_mutex);
    auto previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

}  // namespace lumo
