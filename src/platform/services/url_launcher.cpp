/*
 * Checks a target and then hands it to a separate opener process, or to window.open in a browser
 * build. open() and openPath() follow the same path: collect ended openers, validate, spawn.
 * spawn() records each child's pid in running_, and reap() takes it out again once the child has
 * ended. A refused target is logged and gives false.
 */
#include "platform/services/url_launcher.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/log.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include "platform/services/child_process.h"

namespace engine {
namespace {

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool isWebAddress(const std::string& url) {
    size_t schemeLength = 0;
    if (startsWithIgnoringCase(url, "https://"))
        schemeLength = 8;
    else if (startsWithIgnoringCase(url, "http://"))
        schemeLength = 7;
    else
        return false;
    if (url.size() == schemeLength) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters; the cast lets UTF-8 bytes through.
        unsigned char byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

UrlLauncher::UrlLauncher(std::string program) : program_(std::move(program)) {}

UrlLauncher::~UrlLauncher() {
    reap();
}

bool UrlLauncher::open(const std::string& url) {
    reap();
    if (!isWebAddress(url)) {
        logLine("Refused to open a non-web address: " + url);
        return false;
    }
    return spawn(url);
}

bool UrlLauncher::openPath(const std::string& path) {
    reap();
    // Absolute, so the opener can never read it as one of its options.
    std::error_code ec;
    // The error_code overload of exists() reports a failed lookup as false instead of throwing, so
    // such a path is refused too.
    if (path.empty() || path[0] != '/' || !std::filesystem::exists(path, ec)) {
        logLine("Refused to open a missing or relative path: " + path);
        return false;
    }
    return spawn(path);
}

bool UrlLauncher::spawn(const std::string& target) {
#ifdef __EMSCRIPTEN__
    // In the browser the page opens it in a new tab, without giving that tab a handle on the game.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, target.c_str());
    return true;
#endif
    const std::optional<pid_t> pid = spawnProgram({program_, target});
    if (!pid) return false;
    running_.push_back(*pid);
    return true;
}

size_t UrlLauncher::reap() {
    // remove_if asks about each pid exactly once per pass, and those whose exit was collected are
    // dropped, so they are not polled again.
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [](pid_t pid) { return pollChildExit(pid).has_value(); }),
                   running_.end());
    return running_.size();
}

}  // namespace engine
