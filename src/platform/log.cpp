/*
 * Sends lines to one process-wide sink, created on first use so that logging works during static
 * initialisation too; an empty sink drops the line.
 */
#include "platform/log.h"

#include <cstdio>

namespace engine {
namespace {
LogSink& sink() {
    static LogSink current = [](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    };
    return current;
}
}  // namespace

void logLine(std::string_view line) {
    if (auto& s = sink()) s(line);
}

LogSink setLogSink(LogSink next) {
    LogSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace engine
