// UTF-8 from files, the network and other players' names: decoding never fails, yields only
// scalar values, and valid text decodes to exactly the code points it encodes.
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "platform/desktop/text/utf8.h"

namespace {

std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes = FuzzText(data, size);
    std::u32string decoded = engine::text::decodeUtf8(bytes);
    FUZZ_CHECK(decoded.size() <= bytes.size());
    bool replaced = false;
    for (char32_t cp : decoded) {
        FUZZ_CHECK(cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF));
        replaced |= cp == 0xFFFD;
    }
    std::string encoded = Encode(decoded);
    // Without a replacement the input was valid UTF-8 and must come back byte for byte; with
    // one, the decoded text is valid and decodes to itself.
    if (!replaced) FUZZ_CHECK(encoded == bytes);
    FUZZ_CHECK(engine::text::decodeUtf8(encoded) == decoded);
    return 0;
}
