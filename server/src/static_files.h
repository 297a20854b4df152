#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "request_handler.h"

namespace score_server {

// The browser build's folder, served as static files. A request names a file by its URL path; the
// path is decoded, must not climb out of the folder (no "..", no hidden names, no symbolic link
// that leads outside) and "/" or a folder means its index.html.
class StaticFiles {
public:
    // Throws std::runtime_error when `root` is not a folder.
    explicit StaticFiles(const std::filesystem::path& root);

    // 200 with the file and its type, 404 for a missing file, 400 for a path that is refused.
    HttpReply Serve(std::string_view target) const;

    // The Content-Type for a file name, by its extension.
    static std::string TypeOf(const std::filesystem::path& file);

private:
    std::filesystem::path root_;  // canonical
};

}  // namespace score_server
