/*
 * Walks a UTF-8 text one code point at a time with ICU and adds up one or two columns for each.
 */
#include "platform/services/text_columns.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {

std::size_t textColumns(std::string_view utf8) {
    std::size_t columns = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const int32_t length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        // U8_NEXT moves i past what it read, even for a malformed sequence, so the loop always
        // advances.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {  // a broken byte still takes a column
            ++columns;
            continue;
        }
        const int width = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
        columns += (width == U_EA_WIDE || width == U_EA_FULLWIDTH) ? 2 : 1;
    }
    return columns;
}

}  // namespace engine
