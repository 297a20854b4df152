/*
 * Starts child programs, collects their exit codes without waiting, and runs queued commands one
 * at a time. The runner keeps the current command at the front of queue_ for as long as running_
 * holds its process id, and poll() moves on to the next only after that child has ended. run()
 * polls at once, so a command added to an empty queue starts immediately; later progress needs
 * further poll() calls.
 */
#include "platform/services/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/log.h"

extern char** environ;

namespace engine {

std::optional<pid_t> spawnProgram(const std::vector<std::string>& argv, bool quiet) {
    if (argv.empty() || argv[0].empty()) return std::nullopt;
#ifdef __EMSCRIPTEN__
    // A page starts no programs: callers take their fallback (reminders become a note in the data folder).
    if (!quiet) logLine("Cannot start " + argv[0] + ": the browser runs no programs");
    return std::nullopt;
#endif
    // posix_spawnp takes an array of mutable char pointers ending in null. The copies own those
    // characters and must live until the call returns.
    std::vector<std::string> copies = argv;
    std::vector<char*> args;
    for (std::string& a : copies) args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    // The error number is the return value here; errno is not the place to look.
    const int error = ::posix_spawnp(&pid, copies[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        logLine("Cannot start " + argv[0] + ": " + std::strerror(error));
        return std::nullopt;
    }
    return pid;
}

// A finished child is reaped by this call, so its exit code can be collected once; the runner
// forgets the id right afterwards.
std::optional<int> pollChildExit(pid_t pid) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == 0) return std::nullopt;
    if (done < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool programInPath(const std::string& program, const EnvironmentLookup& environment) {
    if (program.empty() || program.find('/') != std::string::npos) return false;
    const std::optional<std::string> path = environment("PATH");
    if (!path) return false;
    std::size_t start = 0;
    // For "/bin:/usr/bin" (13 characters) the folders start at 0 and 5, then start becomes 14 and
    // the loop ends. Empty entries are skipped, and a directory with the right name does not
    // count.
    while (start <= path->size()) {
        std::size_t end = path->find(':', start);
        if (end == std::string::npos) end = path->size();
        const std::string folder = path->substr(start, end - start);
        if (!folder.empty()) {
            const std::string candidate = folder + "/" + program;
            struct stat info {};
            if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
                return true;
        }
        start = end + 1;
    }
    return false;
}

ProcessCommandRunner::~ProcessCommandRunner() {
    // At exit the queue still gets its turn (a reminder set just before quitting must not be lost),
    // but a command that hangs is left behind after a short while.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Completion callbacks can still run from this loop, so whatever they use must outlive the
    // runner.
    while (poll() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void ProcessCommandRunner::run(std::vector<std::string> argv, Done done) {
    queue_.push_back({std::move(argv), std::move(done)});
    poll();
}

std::size_t ProcessCommandRunner::poll() {
    while (!queue_.empty()) {
        if (running_) {
            const std::optional<int> code = pollChildExit(*running_);
            if (!code) break;
            running_.reset();
            // The command leaves the queue and running_ is cleared before the callback, so a
            // callback may call run() again without disturbing the entry being finished.
            Command finished = std::move(queue_.front());
            queue_.erase(queue_.begin());
            if (finished.done) finished.done(*code);
            continue;
        }
        running_ = spawnProgram(queue_.front().argv, true);
        if (running_) break;
        // A command that cannot start reports -1 and the loop tries the next one, so one failure
        // does not block the queue.
        Command failed = std::move(queue_.front());
        queue_.erase(queue_.begin());
        if (failed.done) failed.done(-1);
    }
    return queue_.size();
}

}  // namespace engine
