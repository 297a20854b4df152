#pragma once
#include <string>
#include <vector>

#include "platform/log.h"

// Collects the debug log while alive, so tests can check what was reported.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::setLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
};
