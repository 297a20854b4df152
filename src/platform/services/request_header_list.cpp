/*
 * Flattens the headers in one pass that checks each pair and notes whether a content type was
 * given, so one bad header discards the whole list.
 */
#include "platform/services/request_header_list.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/services/http_request.h"

namespace engine {

namespace {

// Header names ignore case, so "content-type" also counts as the request's own type.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The length 3 is spelled out because the literal contains a NUL, which would otherwise end the
// string after the line breaks.
bool Safe(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos; }

}  // namespace

std::optional<std::vector<std::string>> requestHeaderList(const HttpRequest& request) {
    std::vector<std::string> list;
    bool namesType = false;
    for (const auto& [name, value] : request.headers()) {
        if (name.empty() || !Safe(name) || !Safe(value)) return std::nullopt;
        namesType = namesType || SameName(name, "Content-Type");
        list.push_back(name);
        list.push_back(value);
    }
    if (request.method() == "POST" && !namesType) {
        list.push_back("Content-Type");
        list.push_back("application/x-www-form-urlencoded");
    }
    return list;
}

}  // namespace engine
