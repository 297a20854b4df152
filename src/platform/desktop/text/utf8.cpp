/*
 * Turns UTF-8 into code points in one forward pass: the lead byte gives the sequence length, each
 * continuation byte adds six bits, and the finished value is range-checked. A bad sequence yields
 * one U+FFFD and decoding goes on after it.
 */
#include "platform/desktop/text/utf8.h"

namespace engine::text {

std::u32string decodeUtf8(std::string_view bytes) {
    constexpr char32_t replacement = 0xFFFD;
    std::u32string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, minimum = 0x10000;
        } else {
            out.push_back(replacement);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool valid = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= bytes.size() || (static_cast<unsigned char>(bytes[j]) & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // E2 82 AC starts as 0x2, becomes 0x82 and then 0x20AC.
            cp = (cp << 6) | (static_cast<unsigned char>(bytes[j]) & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are rejected like any other garbage.
        if (!valid || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(replacement);
            // In E2 82 41 the loop stops at 41, so the output is U+FFFD followed by 'A'. Since j
            // is at least i + 1, the scan cannot stall.
            i = j;  // resume at the first byte that did not belong to the sequence
            continue;
        }
        out.push_back(cp);
        i = j;
    }
    return out;
}

}  // namespace engine::text
