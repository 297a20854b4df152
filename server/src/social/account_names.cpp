/*
 * Folds a name byte by byte into a lower-case key, and uses that key so "NULL" is refused just
 * like "Null".
 */
#include "social/account_names.h"

#include <cctype>

#include "input_rules.h"

namespace score_server {

std::string NameKey(std::string_view name) {
    std::string key;
    for (char c : name) key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return key;
}

bool IsAccountName(std::string_view name) {
    return IsValidName(name) && name.find(',') == std::string_view::npos && NameKey(name) != "null";
}

}  // namespace score_server
