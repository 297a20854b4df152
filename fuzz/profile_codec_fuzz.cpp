// Profile values as read back from the preference store: lists split and join without loss,
// and fixed-point texts decode to the number they were written from.
#include <cmath>
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "state/profile_codec.h"

namespace {

// "-"? followed by 1..7 digits: the texts EncodeFixed writes for values a float holds to 1/1000.
bool IsPlainFixedText(const std::string& text) {
    size_t digits = text.size() - (!text.empty() && text[0] == '-');
    if (digits == 0 || digits > 7) return false;
    for (size_t i = text.size() - digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(FuzzText(data, size));
    std::vector<std::string> items = ProfileCodec::SplitList(text);
    FUZZ_CHECK(ProfileCodec::JoinList(items) == text);
    size_t separators = 0;
    for (char c : text) separators += c == ';';
    FUZZ_CHECK(items.size() == separators + 1);

    for (const std::string& item : items) {
        float value = ProfileCodec::DecodeFixed(item);
        FUZZ_CHECK(std::isfinite(value));
        if (IsPlainFixedText(item)) {
            long long written = std::stoll(item);
            FUZZ_CHECK(std::stoll(ProfileCodec::EncodeFixed(value)) == written);
        }
    }
    return 0;
}
