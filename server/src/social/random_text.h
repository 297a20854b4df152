#pragma once
#include <string>

namespace score_server {

// From the system's cryptographic generator; throws std::runtime_error if it fails.
// `bytes` random bytes as lower-case hex.
std::string RandomHex(size_t bytes);
// A number of `digits` decimal digits without a leading zero (account, request and post ids).
std::string RandomDigits(size_t digits);

}  // namespace score_server
