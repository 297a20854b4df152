#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

// An absolute http:// or https:// address without spaces or control characters.
bool isWebAddress(const std::string& url);

// Hands web addresses to a desktop opener program (xdg-open by default). The address is passed
// as one argument to the program itself, never through a shell, so its content cannot become a
// command. Finished opener processes are reaped on later calls and on destruction.
class UrlLauncher {
public:
    explicit UrlLauncher(std::string program = "xdg-open");
    ~UrlLauncher();
    UrlLauncher(const UrlLauncher&) = delete;
    UrlLauncher& operator=(const UrlLauncher&) = delete;

    bool open(const std::string& url);
    // Opens an existing local file or folder (an absolute path) with the desktop's default program.
    bool openPath(const std::string& path);
    // Collects openers that have ended; returns how many are still running.
    size_t reap();

private:
    bool spawn(const std::string& argument);

    std::string program_;
    std::vector<pid_t> running_;
};

}  // namespace engine
