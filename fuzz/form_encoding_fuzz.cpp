// Form bodies between the game and the score server: the server's decoder takes any bytes, and
// what the game's encoder writes the server reads back field for field.
#include <set>
#include <string>

#include "form_fields.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "platform/services/form_encoding.h"

namespace {

void CheckComponentRoundTrip(std::string_view raw) {
    // Every byte string survives encoding; a decoded component survives a second trip too.
    std::optional<std::string> back = score_server::DecodeFormComponent(engine::encodeFormComponent(raw));
    FUZZ_CHECK(back && *back == raw);
    if (std::optional<std::string> decoded = score_server::DecodeFormComponent(raw)) {
        std::optional<std::string> again = score_server::DecodeFormComponent(engine::encodeFormComponent(*decoded));
        FUZZ_CHECK(again && *again == *decoded);
    }
}

void CheckFormRoundTrip(std::string_view raw) {
    // Name and value pairs from the input's NUL-separated pieces, in their order.
    engine::FormFields fields;
    std::vector<std::string_view> pieces = SplitAtNul(raw);
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) fields.emplace_back(pieces[i], pieces[i + 1]);
    std::set<std::string> names;
    for (const auto& field : fields) names.insert(field.first);

    std::string error;
    std::optional<score_server::FormFields> form = score_server::FormFields::Parse(engine::encodeForm(fields), &error);
    if (names.size() != fields.size()) {
        FUZZ_CHECK(!form && error.rfind("repeated field ", 0) == 0);  // a repeated name is refused
        return;
    }
    FUZZ_CHECK(form.has_value());
    for (const auto& [name, value] : fields) {
        const std::string* found = form->Find(name);
        FUZZ_CHECK(found && *found == value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view raw = FuzzText(data, size);
    std::string error;
    std::optional<score_server::FormFields> form = score_server::FormFields::Parse(raw, &error);
    FUZZ_CHECK(form.has_value() == error.empty());
    CheckComponentRoundTrip(raw);
    CheckFormRoundTrip(raw);
    return 0;
}
