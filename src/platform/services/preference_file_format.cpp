/*
 * Turns preference entries into checksummed text and back. encodePreferences builds the header and
 * entry lines, then appends a checksum over exactly those bytes. decodePreferences peels that last
 * line off, checks the header, and only then hands the remaining lines to decodeLine, which writes
 * straight into the map. Whether the checksum matched decides what a bad line means: rejection of
 * the whole text, or one skipped line.
 */
#include "platform/services/preference_file_format.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "platform/services/crc32.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "zorvik-preferences";
constexpr std::string_view kChecksumTag = "crc32\t";

// '%' is escaped as well because it opens an escape; bytes from 0x80 up pass through, so UTF-8
// text stays readable.
bool needsEscape(unsigned char c) { return c < 0x20 || c == 0x7F || c == '%'; }

std::string escape(std::string_view raw) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(raw.size());
    for (unsigned char c : raw) {
        if (needsEscape(c)) {
            // High nibble first: TAB, 0x09, becomes %09 and '%', 0x25, becomes %25.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c != '%') {
            // escape() leaves no such byte raw, so finding one means the line was altered.
            if (needsEscape(c)) return std::nullopt;
            out += static_cast<char>(c);
            continue;
        }
        // Both digits must lie inside the text: in "a%4" the '%' is at 1, and 1 + 2 reaches the
        // size 3, so it is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        int high = hexValue(text[i + 1]);
        int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// Keeps empty parts, so n separators give n + 1 parts and an entry with an empty text still has
// three fields. The views point into the caller's bytes and last only as long as those do.
std::vector<std::string_view> split(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = line.find(separator, start);
        parts.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string checksumText(std::string_view body) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(crc32(body)));
    return std::string(text, 8);
}

DecodedPreferences rejected(std::string problem) { return {std::nullopt, std::move(problem)}; }

// Adds one entry line to entries; returns why it does not parse, or nothing.
std::string decodeLine(std::string_view line, PreferenceEntries& entries) {
    std::vector<std::string_view> fields = split(line, '\t');
    std::optional<std::string> key;
    if (fields.size() == 3) key = unescape(fields[1]);
    if (!key) return "bad syntax";
    if (fields[0] == "s") {
        std::optional<std::string> value = unescape(fields[2]);
        if (!value) return "bad text";
        // A key that appears twice keeps its later value.
        entries[*key] = std::move(*value);
        return {};
    }
    if (fields[0] == "i") {
        int number = 0;
        std::string_view digits = fields[2];
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The number must fill the field: "12x" stops early and an out-of-range value sets error,
        // and both are refused.
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
            return "bad integer";
        entries[*key] = number;
        return {};
    }
    return "unknown entry kind";
}

}  // namespace

std::string encodePreferences(const PreferenceEntries& entries) {
    std::string body = std::string(kMagic) + " " + std::to_string(kPreferenceFormatVersion) + "\n";
    for (const auto& [key, value] : entries) {
        if (const auto* text = std::get_if<std::string>(&value))
            body += "s\t" + escape(key) + "\t" + escape(*text) + "\n";
        else
            body += "i\t" + escape(key) + "\t" + std::to_string(std::get<int>(value)) + "\n";
    }
    return body + std::string(kChecksumTag) + checksumText(body) + "\n";
}

DecodedPreferences decodePreferences(std::string_view text) {
    if (text.empty()) return rejected("empty file");
    if (text.back() != '\n') return rejected("truncated");
    std::string_view withoutFinalNewline = text.substr(0, text.size() - 1);
    size_t lastLineStart = withoutFinalNewline.rfind('\n');
    if (lastLineStart == std::string_view::npos) return rejected("truncated");
    std::string_view body = text.substr(0, lastLineStart + 1);
    std::string_view checksumLine = withoutFinalNewline.substr(lastLineStart + 1);
    if (checksumLine.substr(0, kChecksumTag.size()) != kChecksumTag) return rejected("truncated");
    // Kept as a flag because a mismatch does not end decoding. The comparison is textual, so
    // upper-case digits count as a mismatch.
    const bool checksumMatches = checksumLine.substr(kChecksumTag.size()) == checksumText(body);

    // The body's own final newline is dropped first; otherwise split would yield an empty last
    // line that fails to parse.
    std::vector<std::string_view> lines = split(body.substr(0, body.size() - 1), '\n');
    std::vector<std::string_view> header = split(lines.front(), ' ');
    if (header.size() != 2 || header[0] != kMagic) return rejected("not a preferences file");
    // Checked before any entry and whatever the checksum says, so lines of another version are not
    // salvaged as this one's.
    if (header[1] != std::to_string(kPreferenceFormatVersion))
        return rejected("unsupported format version " + std::string(header[1]));

    PreferenceEntries entries;
    int skipped = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string problem = decodeLine(lines[i], entries);
        if (problem.empty()) continue;
        if (checksumMatches) return rejected(problem + " on line " + std::to_string(i + 1));
        ++skipped;
    }
    DecodedPreferences decoded{std::move(entries), {}};
    if (!checksumMatches) {
        decoded.problem = "bad checksum";
        decoded.salvaged = true;
        decoded.skippedLines = skipped;
    }
    return decoded;
}

}  // namespace engine
