/*
 * Builds a URL-encoded form body byte by byte, keeping the fields in their given order.
 */
#include "platform/services/form_encoding.h"

namespace engine {

std::string encodeFormComponent(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The bytes must be unsigned, or those above 127 could give a negative index into hex. The two
    // UTF-8 bytes of é become %C3%A9.
    for (unsigned char c : text) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '*' || c == '-' || c == '.' || c == '_';
        if (keep) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::string encodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Even an empty first field has added "=", so out is empty only before the first pair.
        if (!out.empty()) out += '&';
        out += encodeFormComponent(name);
        out += '=';
        out += encodeFormComponent(value);
    }
    return out;
}

}  // namespace engine
