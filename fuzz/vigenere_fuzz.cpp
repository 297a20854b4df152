// The guarded preference values: for text made of the scrambling alphabet, unscrambling what
// was scrambled gives the text back under any key, and scrambling keeps to the alphabet.
#include <algorithm>
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "state/save_load_data.h"

namespace {

bool InAlphabet(char c) {
    const auto& alphabet = SaveLoadData::banKyTu;
    return std::any_of(alphabet.begin(), alphabet.end(), [c](const std::string& s) { return s[0] == c; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The key, then after a NUL byte the text; without one the game's built-in key is used.
    std::vector<std::string_view> pieces = SplitAtNul(FuzzText(data, size));
    std::string key = pieces.size() > 1 ? std::string(pieces[0]) : SaveLoadData::Key();
    std::string text;
    for (char c : pieces.back())
        if (InAlphabet(c)) text += c;

    std::string scrambled = SaveLoadData::MaHoaVigenere(text, key);
    FUZZ_CHECK(scrambled.size() == text.size());
    FUZZ_CHECK(std::all_of(scrambled.begin(), scrambled.end(), InAlphabet));
    FUZZ_CHECK(SaveLoadData::GiaiMaVigenere(scrambled, key) == text);

    // Stored twins may hold anything after tampering; reading them must not fail.
    std::string raw(pieces.back());
    SaveLoadData::GiaiMaVigenere(raw, key);
    SaveLoadData::MaHoaVigenere(raw, key);
    return 0;
}
