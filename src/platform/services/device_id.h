#pragma once
#include <string>

namespace engine {

// The installation's identifier: 32 lower-case hex digits (128 random bits) kept in
// "<dataDirectory>/device-id". Created on first use; a missing or damaged file gets a new one.
// If the file cannot be written the fresh id is still returned (and logged), for this run only.
std::string loadOrCreateDeviceId(const std::string& dataDirectory);

bool isDeviceId(const std::string& text);

}  // namespace engine
