/*
 * Runs the server binary as a child process and learns from its output when it is ready. Spawn
 * forks and hands back the read end of a pipe; the ServerProcess constructor reads it up to the
 * line with the port, while RunServerBinary reads it to the end. Kill and Terminate set pid_ to -1
 * once the child is reaped, so that a later Kill or the destructor cannot signal a process id the
 * system has given to another process.
 */
#include "server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace server_test {
namespace {

pid_t Spawn(const std::vector<std::string>& args, int* outFd, bool mergeStderr) {
    int pipeFds[2];
    // Close-on-exec keeps these ends out of other children started at the same time; a stray copy
    // of the write end would hold back end-of-file. The copies made by dup2 do not carry the flag,
    // so the child's output survives the exec.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_t pid = ::fork();
    // A child whose exec fails leaves through _exit, which skips the exit handlers and stream
    // buffers copied from the test process.
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        if (mergeStderr) ::dup2(pipeFds[1], STDERR_FILENO);
        std::vector<char*> argv;
        static std::string binary = ZORVIK_SERVER_BINARY;
        argv.push_back(binary.data());
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    *outFd = pipeFds[0];
    return pid;
}

}  // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& args) {
    int fd = -1;
    pid_ = Spawn(args, &fd, false);
    std::string output;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const std::string marker = "listening on ";
    while (std::chrono::steady_clock::now() < deadline) {
        size_t at = output.find(marker);
        size_t end = at == std::string::npos ? std::string::npos : output.find('\n', at);
        if (end != std::string::npos) {
            std::string line = output.substr(at, end - at);
            port_ = static_cast<unsigned short>(std::stoi(line.substr(line.rfind(':') + 1)));
            break;
        }
        pollfd p{fd, POLLIN, 0};
        // Waiting at most 100 ms at a time lets the loop check its 30 second deadline even when
        // the child prints nothing.
        if (::poll(&p, 1, 100) > 0) {
            char chunk[512];
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            // End-of-file before the marker means the child has closed its output, usually by
            // exiting; port_ stays 0 and the constructor throws.
            if (n <= 0) break;
            output.append(chunk, static_cast<size_t>(n));
        }
    }
    ::close(fd);  // later output lines go nowhere; the server ignores SIGPIPE
    if (port_ == 0) {
        // The destructor will not run after the throw, so the child is ended and reaped here.
        Kill();
        throw std::runtime_error("zorvik-server did not start: " + output);
    }
}

ServerProcess::~ServerProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    // 200 rounds of 25 ms give the server about five seconds to stop before it is killed.
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    Kill();
}

void ServerProcess::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

int ServerProcess::Terminate(std::chrono::milliseconds within) {
    ::kill(pid_, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + within;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            // An end by signal has no exit status and is also reported as -1.
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Kill();
    return -1;
}

int RunServerBinary(const std::vector<std::string>& args, std::string* output) {
    int fd = -1;
    pid_t pid = Spawn(args, &fd, true);
    // The output is drained before waitpid, because a child that fills the pipe would block and
    // never exit.
    char chunk[512];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0) output->append(chunk, static_cast<size_t>(n));
    ::close(fd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace server_test
