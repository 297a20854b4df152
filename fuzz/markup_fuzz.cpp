// Colour markup in texts that may hold players' names: any text parses, every kept character
// has a colour, plain text passes through untouched, and tags only ever remove characters.
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "platform/desktop/text/markup.h"
#include "platform/desktop/text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::u32string text = engine::text::decodeUtf8(FuzzText(data, size));
    const engine::text::Rgba base{0.25f, 0.5f, 0.75f, 0.5f};

    engine::text::StyledText rich = engine::text::parseMarkup(text, base, true);
    FUZZ_CHECK(rich.text.size() == rich.colours.size());
    FUZZ_CHECK(rich.text.size() <= text.size());
    if (text.find(U'<') == std::u32string::npos) FUZZ_CHECK(rich.text == text);
    size_t at = 0;
    for (char32_t c : rich.text) {
        while (at < text.size() && text[at] != c) ++at;
        FUZZ_CHECK(at < text.size());  // a character the input did not have in that order
        ++at;
    }
    for (const engine::text::Rgba& colour : rich.colours) FUZZ_CHECK(colour.a <= base.a);

    engine::text::StyledText plain = engine::text::parseMarkup(text, base, false);
    FUZZ_CHECK(plain.text == text);
    for (const engine::text::Rgba& colour : plain.colours) FUZZ_CHECK(colour == base);

    engine::text::parseColour(text);
    return 0;
}
