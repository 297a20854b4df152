#pragma once
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace score_server {

// One line per answered request: UTC time, client address, method, path without its query,
// status, body bytes, milliseconds. Request bodies (they hold device ids) are never written.
class AccessLog {
public:
    // "-" writes to standard output; a file is appended to.
    explicit AccessLog(const std::filesystem::path& path);
    ~AccessLog();
    AccessLog(const AccessLog&) = delete;
    AccessLog& operator=(const AccessLog&) = delete;

    void Write(std::string_view client, std::string_view method, std::string_view path, unsigned status, size_t bytes,
               std::chrono::nanoseconds latency);

private:
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    bool owned_ = false;
    std::chrono::steady_clock::time_point lastFlush_;
};

}  // namespace score_server
