/*
 * Writes one space-separated line per Write call to a file or to standard output. The constructor
 * picks the stream and whether the destructor closes it. Write builds the text before taking the
 * lock; the mutex then covers the stream and lastFlush_, so lines from several threads do not mix.
 */
#include "access_log.h"

#include <ctime>
#include <stdexcept>
#include <string>

namespace score_server {
namespace {

// Keeps a line a log reader can split on spaces: a client can put anything in its target.
std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        // Space is outside the range too, so "a b" becomes "a?b" and stays one column.
        out.push_back(u > 0x20 && u < 0x7f ? c : '?');
    }
    // An empty field would shift the columns after it, so it is written as a dash.
    return out.empty() ? "-" : out;
}

}  // namespace

AccessLog::AccessLog(const std::filesystem::path& path) : lastFlush_(std::chrono::steady_clock::now()) {
    if (path == "-") {
        file_ = stdout;
        return;
    }
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) throw std::runtime_error("cannot open access log " + path.string());
    owned_ = true;
}

AccessLog::~AccessLog() {
    // Standard output belongs to the process, so it is flushed but left open.
    if (owned_) std::fclose(file_);
    else std::fflush(file_);
}

void AccessLog::Write(std::string_view client, std::string_view method, std::string_view path, unsigned status,
                      size_t bytes, std::chrono::nanoseconds latency) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    // Adding 1000 and dropping the first digit pads the milliseconds: 7 gives 1007, then "007".
    // Without a '?' in the path, find returns npos and substr keeps it whole.
    const std::string line = std::string(stamp) + "." + std::to_string(1000 + millis).substr(1) + "Z " +
                             Printable(client) + " " + Printable(method) + " " +
                             Printable(path.substr(0, path.find('?'))) + " " + std::to_string(status) + " " +
                             std::to_string(bytes) + " " +
                             std::to_string(std::chrono::duration<double, std::milli>(latency).count()) + "ms\n";
    std::lock_guard lock(mutex_);
    std::fputs(line.c_str(), file_);
    // Buffered, but never more than a second behind, so `tail -f` follows the traffic.
    const auto steady = std::chrono::steady_clock::now();
    if (steady - lastFlush_ >= std::chrono::seconds(1)) {
        std::fflush(file_);
        lastFlush_ = steady;
    }
}

}  // namespace score_server
