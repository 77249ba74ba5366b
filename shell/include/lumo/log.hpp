#pragma once

#include <functional>
#include <string_view>

namespace lumo {

enum class LogLevel { debug, info, warn, error };

// Writes one line. By default lines go to standard error; debug lines only when the environment
// variable LUMO_LOG is "debug".
void log(LogLevel level, std::string_view message);

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces the destination of every line (all levels), or restores the default with nullptr.
// Answers the previous sink.
LogSink set_log_sink(LogSink sink);

}  // namespace lumo
