/*
 * Turns a form body into decoded name and value pairs. Parse cuts at '&' and at the first '='
 * before it decodes, so an escaped "%26" or "%3D" stays part of the text. One broken escape or
 * repeated name rejects the whole body, while an empty body gives a form with no fields.
 */
#include "form_fields.h"

namespace score_server {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> DecodeFormComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Both digits must be present: for "%4" at the end, i + 2 equals the size and the text
            // is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            int hi = HexValue(text[i + 1]);
            int lo = HexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // "%4a" gives 4 * 16 + 10 = 74, the letter J.
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::optional<FormFields> FormFields::Parse(std::string_view body, std::string* error) {
    FormFields form;
    size_t start = 0;
    // start may equal the size: "a=1&" ends in an empty pair, which is skipped, and then end + 1
    // passes the size and stops the loop.
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view pair = body.substr(start, end - start);
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            auto name = DecodeFormComponent(pair.substr(0, eq));
            // "a=b=c" gives the value "b=c", and a name without '=' gets an empty value.
            auto value = DecodeFormComponent(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1));
            if (!name || !value) {
                *error = "broken percent-encoding";
                return std::nullopt;
            }
            // Names are compared after decoding, so "a" and "%61" count as the same field.
            if (form.Find(*name)) {
                // Two values for one field leave it unclear which one the sender meant.
                *error = "repeated field " + *name;
                return std::nullopt;
            }
            form.fields_.emplace_back(std::move(*name), std::move(*value));
        }
        start = end + 1;
    }
    return form;
}

const std::string* FormFields::Find(std::string_view name) const {
    for (const auto& [key, value] : fields_) {
        // Points into this form's own storage, so it must not be used after the form is gone.
        if (key == name) return &value;
    }
    return nullptr;
}

}  // namespace score_server
