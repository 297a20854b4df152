/*
 * Replaces, appends to and reads files so that what was written outlives a crash. A replacement is
 * written, synced and closed under a temporary name before the rename, and that order keeps a
 * half-written file from taking the target's name. An append goes straight to the target and syncs
 * the folder only when the file is new. Both share the same write loop and report failure by their
 * return value.
 */
#include "platform/services/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/log.h"

namespace engine {
namespace {

// The error number comes in as a value because later calls may overwrite errno.
void logFailure(const std::string& what, const std::string& path, int error) {
    logLine("File write failed (" + what + "): " + path + ": " + std::strerror(error));
}

// write() may accept only part of the data: if it takes 6 of 10 bytes, the next round offers the
// last 4. A call interrupted by a signal is repeated, and empty contents succeed without a call.
bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A bare name such as "a.txt" has an empty parent, which open() would reject, so it becomes the
// current folder.
std::string parentFolder(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view contents,
                         const AfterTempWritten& afterTempWritten) {
    // A unique name so two writers never share one temporary file.
    std::string pattern = path + ".tmp-XXXXXX";
    // mkstemp fills in the X characters in place, so it needs a writable, null-terminated buffer.
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');
    int fd = ::mkstemp(tempName.data());
    if (fd < 0) {
        logFailure("create temporary", path, errno);
        return false;
    }
    const std::string tempPath(tempName.data());
    auto abandon = [&](const char* what) {
        // Read errno first, since close and unlink can change it.
        int error = errno;
        ::close(fd);
        ::unlink(tempPath.c_str());
        logFailure(what, path, error);
        return false;
    };
    // The rename carries this mode over to the target, so a replaced file does not keep its
    // earlier permissions.
    if (::fchmod(fd, 0600) != 0) return abandon("chmod");
    if (!writeAll(fd, contents)) return abandon("write");
    if (::fsync(fd) != 0) return abandon("fsync");
    // Closing can still report a write error. It does not go through abandon, which would close
    // the descriptor a second time.
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(tempPath.c_str());
        logFailure("close", path, error);
        return false;
    }
    if (afterTempWritten && !afterTempWritten()) return false;
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(tempPath.c_str());
        logFailure("rename", path, error);
        return false;
    }
    // The rename itself lives in the folder: sync it so it survives a power cut.
    const std::string folder = parentFolder(path);
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        logFailure("open folder", folder, errno);
        return false;
    }
    bool synced = ::fsync(dirFd) == 0;
    int error = errno;
    ::close(dirFd);
    if (!synced) {
        logFailure("fsync folder", folder, error);
        return false;
    }
    return true;
}

bool appendToFileDurably(const std::string& path, std::string_view contents) {
    struct stat before {};
    // This must be asked before open, because O_CREAT makes the file exist.
    const bool existed = ::stat(path.c_str(), &before) == 0;
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        logFailure("open for append", path, errno);
        return false;
    }
    if (!writeAll(fd, contents) || ::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        logFailure("append", path, error);
        return false;
    }
    ::close(fd);
    if (existed) return true;
    // A new file's name lives in the folder: sync it too.
    const std::string folder = parentFolder(path);
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return true;  // the data is synced; only the name may be lost on a power cut
    ::fsync(dirFd);
    ::close(dirFd);
    return true;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    // An empty file sets the fail bit on buffer, not on in, so it yields an empty string rather
    // than nothing.
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

bool ensureDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories also returns false when the folder was already there, so the folder
    // itself is checked instead of that result.
    if (std::filesystem::is_directory(path)) return true;
    logLine("Cannot create folder " + path + ": " +
            (error ? error.message() : std::string("a file of that name is in the way")));
    return false;
}

}  // namespace engine
