// Reverse-geocoding replies come from the network: any bytes give a country code or nothing.
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "online/geocoding_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<std::string> country = CountryFromGeocodingReply(std::string(FuzzText(data, size)));
    if (country) FUZZ_CHECK(!country->empty());
    return 0;
}
