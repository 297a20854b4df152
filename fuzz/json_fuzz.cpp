// JSON replies: parsing never throws, what parses prints back to the same value, and path
// look-ups on any document never step outside it.
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "platform/services/json_value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The text, then after a NUL byte an optional look-up path ("data/0/id").
    std::vector<std::string_view> pieces = SplitAtNul(FuzzText(data, size));
    std::string problem;
    engine::JsonValue value = engine::parseJson(pieces[0], &problem);
    if (!problem.empty()) {
        FUZZ_CHECK(value.is_null());
        return 0;
    }
    // Invalid UTF-8 in strings is rejected by the parser, so printing cannot throw here.
    std::string printed = value.dump();
    std::string again;
    FUZZ_CHECK(engine::parseJson(printed, &again) == value);
    FUZZ_CHECK(again.empty());

    std::string_view path = pieces.size() > 1 ? pieces[1] : std::string_view("data/0/id");
    const engine::JsonValue* found = engine::jsonFind(value, path);
    if (path.empty()) FUZZ_CHECK(found == &value);
    std::string text = engine::jsonText(value, path, "fallback");
    if (!found || !found->is_string()) FUZZ_CHECK(text == "fallback");
    long long number = engine::jsonInteger(value, path, -7);
    if (!found || !found->is_number_integer()) FUZZ_CHECK(number == -7);
    return 0;
}
