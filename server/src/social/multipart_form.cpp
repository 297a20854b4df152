/*
 * Takes one named field out of a multipart form and reads a PNG's dimensions from its header.
 * MultipartFile gets the boundary from the content type, then steps from delimiter to delimiter,
 * comparing each part's headers with the wanted field. Input that does not fit gives an empty
 * optional.
 */
#include "social/multipart_form.h"

#include <cctype>
#include <cstdint>

namespace score_server {
namespace {

std::string Lower(std::string_view text) {
    std::string out;
    for (char c : text) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

// The boundary parameter of a multipart/form-data content type, unquoted.
std::optional<std::string> Boundary(std::string_view contentType) {
    // The parameter name is looked up without regard to case, but the value is cut from the
    // original text because a boundary is case-sensitive. Lowering keeps positions equal in both.
    const std::string lower = Lower(contentType);
    if (!lower.starts_with("multipart/form-data")) return std::nullopt;
    size_t at = lower.find("boundary=");
    if (at == std::string::npos) return std::nullopt;
    std::string_view value = contentType.substr(at + 9);
    value = value.substr(0, value.find(';'));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // RFC 2046 allows at most 70 characters.
    if (value.empty() || value.size() > 70) return std::nullopt;
    return std::string(value);
}

}  // namespace

std::optional<std::string> MultipartFile(std::string_view contentType, std::string_view body, std::string_view field) {
    std::optional<std::string> boundary = Boundary(contentType);
    if (!boundary) return std::nullopt;
    const std::string delimiter = "--" + *boundary;
    size_t at = body.find(delimiter);
    while (at != std::string_view::npos) {
        size_t headersStart = at + delimiter.size();
        if (body.substr(headersStart, 2) == "--") return std::nullopt;  // the closing delimiter
        headersStart += 2;                                               // the line break after it
        size_t headersEnd = body.find("\r\n\r\n", headersStart);
        if (headersEnd == std::string_view::npos) return std::nullopt;
        const std::string headers = Lower(body.substr(headersStart, headersEnd - headersStart));
        const size_t contentStart = headersEnd + 4;
        // The line break before a delimiter belongs to the delimiter, so it is left out of the
        // content. A part with no delimiter after it is taken as cut off.
        size_t next = body.find("\r\n" + delimiter, contentStart);
        if (next == std::string_view::npos) return std::nullopt;
        if (headers.find("name=\"" + Lower(field) + "\"") != std::string::npos)
            return std::string(body.substr(contentStart, next - contentStart));
        // Skips that line break, so `at` is on the delimiter again, as the loop expects.
        at = next + 2;
    }
    return std::nullopt;
}

std::optional<PictureSize> PngSize(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes cover the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4), hence the offsets 12, 16 and 20.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    auto word = [&](size_t at) {
        std::uint32_t v = 0;
        // Most significant byte first: 00 00 01 00 gives 256. The cast keeps bytes above 127 from
        // turning negative.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    PictureSize size{word(16), word(20)};
    if (size.width == 0 || size.height == 0) return std::nullopt;
    return size;
}

}  // namespace score_server
