#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace server_test {

// The real zorvik-server binary, started with the given flags; ready once it printed its port.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& args);
    ~ServerProcess();  // SIGTERM, then waits
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    unsigned short port() const { return port_; }
    // Ends the process at once with SIGKILL, as a crash would.
    void Kill();
    // Sends SIGTERM and waits up to `within`; the exit status, or -1 when it had to be killed.
    int Terminate(std::chrono::milliseconds within);
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    unsigned short port_ = 0;
};

// Runs the binary to completion and returns its exit status; output goes to `output`.
int RunServerBinary(const std::vector<std::string>& args, std::string* output);

}  // namespace server_test
