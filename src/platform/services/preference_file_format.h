#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/preference_entries.h"

namespace engine {

// The on-disk form of a preference store, one entry per line:
//   zorvik-preferences 1
//   s<TAB>key<TAB>text
//   i<TAB>key<TAB>-42
//   crc32<TAB>1a2b3c4d
// Keys and texts escape '%', TAB, CR, LF and other control bytes as %XX, so any byte survives.
// The last line's CRC-32 covers every byte before it. A truncated file is rejected; a complete file
// whose checksum does not match (a hand edit, a flipped byte) is read line by line instead, keeping
// every line that still parses, because the values carry checks of their own and one edited value
// must not cost the player every other one.
inline constexpr int kPreferenceFormatVersion = 1;

std::string encodePreferences(const PreferenceEntries& entries);

struct DecodedPreferences {
    std::optional<PreferenceEntries> entries;  // empty when the text is rejected
    std::string problem;                       // why it was rejected or salvaged
    bool salvaged = false;                     // checksum failed; entries are the lines that parsed
    int skippedLines = 0;                      // lines of a salvaged file that did not parse
};
DecodedPreferences decodePreferences(std::string_view text);

}  // namespace engine
