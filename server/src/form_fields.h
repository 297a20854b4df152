#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace score_server {

// The decoded fields of an application/x-www-form-urlencoded body.
class FormFields {
public:
    // Empty optional when the body is not a well-formed form; `error` then says why.
    static std::optional<FormFields> Parse(std::string_view body, std::string* error);

    const std::string* Find(std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

// Percent-decoding with '+' as space; empty optional on a broken escape.
std::optional<std::string> DecodeFormComponent(std::string_view text);

}  // namespace score_server
