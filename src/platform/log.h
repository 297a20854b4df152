#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The debug log: plain lines, no levels or prefixes. Tests capture it through a sink.
void logLine(std::string_view line);

// Replaces the sink (stderr by default); returns the previous one so tests can restore it.
using LogSink = std::function<void(std::string_view)>;
LogSink setLogSink(LogSink sink);

}  // namespace engine
