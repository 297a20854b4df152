// The preference file as read from disk: any bytes must be rejected, read cleanly or salvaged line
// by line, and what is read must survive being written again.
#include <cstdio>
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "platform/services/crc32.h"
#include "platform/services/preference_file_format.h"

namespace {

void CheckRewriteKeepsEntries(const engine::PreferenceEntries& entries) {
    engine::DecodedPreferences again = engine::decodePreferences(engine::encodePreferences(entries));
    FUZZ_CHECK(again.entries.has_value());
    FUZZ_CHECK(*again.entries == entries);
}

void CheckDecode(std::string_view text) {
    engine::DecodedPreferences decoded = engine::decodePreferences(text);
    // Entries come with no problem, or salvaged line by line from a file whose checksum failed.
    FUZZ_CHECK(decoded.entries.has_value() == (decoded.problem.empty() || decoded.salvaged));
    FUZZ_CHECK(!decoded.salvaged || (decoded.entries && !decoded.problem.empty()));
    if (decoded.entries) CheckRewriteKeepsEntries(*decoded.entries);
}

// The bytes as a file body with its correct checksum line, so the line parser is reached
// even though random bytes almost never carry a matching CRC.
std::string WithChecksum(std::string_view body) {
    char line[32];
    std::snprintf(line, sizeof line, "crc32\t%08x\n", static_cast<unsigned>(engine::crc32(body)));
    return std::string(body) + line;
}

// Pieces of the input as keys and values of both kinds: every byte must survive escaping.
engine::PreferenceEntries EntriesFrom(std::string_view text) {
    engine::PreferenceEntries entries;
    std::vector<std::string_view> pieces = SplitAtNul(text);
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        std::string key(pieces[i]);
        if (!pieces[i + 1].empty() && pieces[i + 1][0] == 'i')
            entries[key] = static_cast<int>(engine::crc32(pieces[i + 1]));
        else
            entries[key] = std::string(pieces[i + 1]);
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = FuzzText(data, size);
    CheckDecode(text);
    CheckDecode(WithChecksum(text));
    CheckRewriteKeepsEntries(EntriesFrom(text));
    return 0;
}
