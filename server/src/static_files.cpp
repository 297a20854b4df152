/*
 * Turns the target of a request into a reply holding a file from one folder. Serve cuts off the
 * query, decodes the path once, then appends it to the root part by part, refusing bad parts on
 * the way. The result is resolved to a real path and compared with the root before anything is
 * read. The root is set in the constructor, and Serve changes no member.
 */
#include "static_files.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace score_server {
namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit. The cast to unsigned char matters
// because std::tolower is undefined for negative char values.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Percent-decodes a URL path; nothing for a broken escape or a NUL.
std::optional<std::string> DecodePath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        char c = path[i];
        if (c == '%') {
            // Both digits must exist: in "/a%4" the size is 4 and the percent sign is at 2, so 2 +
            // 2 reaches the end and the path is refused before path[i + 2] is read.
            if (i + 2 >= path.size()) return std::nullopt;
            int high = HexValue(path[i + 1]);
            int low = HexValue(path[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // "%2E" gives 2 * 16 + 14 = 46, a dot, so Serve's checks on each part see escaped dots
            // and slashes as plain ones.
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        if (c == '\0') return std::nullopt;
        out.push_back(c);
    }
    return out;
}

// Compares whole path components, so "/srv/web2/a" is not inside "/srv/web" although the text
// begins the same. Both paths must be canonical, or links and ".." would make the answer
// meaningless.
bool IsInside(const std::filesystem::path& root, const std::filesystem::path& file) {
    auto r = root.begin(), f = file.begin();
    for (; r != root.end(); ++r, ++f) {
        if (f == file.end() || *r != *f) return false;
    }
    return true;
}

}  // namespace

StaticFiles::StaticFiles(const std::filesystem::path& root) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) throw std::runtime_error("--web: not a folder: " + root.string());
    root_ = std::filesystem::canonical(root);
}

std::string StaticFiles::TypeOf(const std::filesystem::path& file) {
    static const std::pair<std::string_view, std::string_view> kTypes[] = {
        {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},         {".data", "application/octet-stream"},
        {".css", "text/css; charset=utf-8"},   {".json", "application/json"},
        {".png", "image/png"},                 {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"},              {".ttf", "font/ttf"},
        {".ttc", "font/collection"},           {".otf", "font/otf"},
        {".txt", "text/plain; charset=utf-8"},
    };
    std::string extension = file.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto [ext, type] : kTypes) {
        if (extension == ext) return std::string(type);
    }
    return "application/octet-stream";
}

HttpReply StaticFiles::Serve(std::string_view target) const {
    std::string_view rawPath = target.substr(0, target.find_first_of("?#"));
    if (rawPath.empty() || rawPath.front() != '/') return {400, "bad path"};
    std::optional<std::string> path = DecodePath(rawPath);
    if (!path) return {400, "bad path"};
    std::filesystem::path file = root_;
    std::string_view rest = *path;
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty()) continue;
        // No climbing out, no dot files, no Windows-style separators that a later layer might honour.
        if (part.front() == '.' || part.find('\\') != std::string_view::npos) return {400, "bad path"};
        file /= std::string(part);
    }
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) file /= "index.html";
    // Resolves symbolic links, so the IsInside check judges where the file really lies. A missing
    // file sets ec and ends as a 404.
    std::filesystem::path real = std::filesystem::canonical(file, ec);
    if (ec || !std::filesystem::is_regular_file(real, ec)) return {404, "not found"};
    if (!IsInside(root_, real)) return {404, "not found"};
    std::ifstream in(real, std::ios::binary);
    if (!in) return {404, "not found"};
    std::ostringstream body;
    body << in.rdbuf();
    HttpReply reply{200, body.str()};
    reply.contentType = TypeOf(real);
    return reply;
}

}  // namespace score_server
