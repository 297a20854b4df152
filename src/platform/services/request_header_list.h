#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

class HttpRequest;

// The request's headers as the name, value, name, value... list a browser fetch takes, with the form
// type added to a POST that names no type of its own. None when a name is empty or a name or value
// holds a line break or a NUL: such a header would end the block early or smuggle another one in.
std::optional<std::vector<std::string>> requestHeaderList(const HttpRequest& request);

}  // namespace engine
