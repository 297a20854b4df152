#pragma once
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/services/data_directory.h"

namespace engine {

// Starts `argv[0]` (looked up in PATH) with the other entries as its arguments, never through a
// shell, so no argument can become a command. With quiet, the child's output goes to /dev/null.
// Returns the child's id, or none (and logs one line) when it cannot be started.
std::optional<pid_t> spawnProgram(const std::vector<std::string>& argv, bool quiet = false);

// The exit code of a finished child (-1 when it was killed or cannot be waited for); none while it
// runs. Never blocks.
std::optional<int> pollChildExit(pid_t pid);

// Whether `program` names an executable file in one of the PATH folders.
bool programInPath(const std::string& program, const EnvironmentLookup& environment = processEnvironment());

// Runs commands one after another, each started when the previous one has ended, so "stop the old
// timer" always happens before "start the new one". Polled from the frame loop; never blocks.
class CommandRunner {
public:
    // exitCode is -1 when the command could not be started or did not exit normally.
    using Done = std::function<void(int exitCode)>;
    virtual ~CommandRunner() = default;
    virtual void run(std::vector<std::string> argv, Done done = {}) = 0;
    // Starts or finishes queued commands; returns how many are still waiting or running.
    virtual std::size_t poll() = 0;
};

// The real runner: child processes with their output discarded. Destroying it lets the queue finish
// (for at most two seconds), so commands asked for just before the program ends still run.
class ProcessCommandRunner final : public CommandRunner {
public:
    ~ProcessCommandRunner() override;
    void run(std::vector<std::string> argv, Done done = {}) override;
    std::size_t poll() override;

private:
    struct Command {
        std::vector<std::string> argv;
        Done done;
    };
    std::vector<Command> queue_;
    std::optional<pid_t> running_;
};

}  // namespace engine
