#pragma once
#include <string>
#include <string_view>

#include "platform/services/http_client.h"

namespace engine {

// application/x-www-form-urlencoded as browsers send it: letters, digits and "*-._" stay,
// space becomes "+", every other byte becomes %XX (so UTF-8 text, "&" and "=" survive).
std::string encodeFormComponent(std::string_view text);
std::string encodeForm(const FormFields& fields);

}  // namespace engine
