#pragma once
#include <string>

namespace engine::text {

// Brings in font files that are not on the device: the browser fetches the CJK collections (about
// 20 MB each) from the page's server only when a CJK language or a CJK text first needs them.
class FontFetcher {
public:
    virtual ~FontFetcher() = default;
    // Starts bringing `path` in; later calls for the same path do nothing.
    virtual void fetch(const std::string& path) = 0;
    // True once the file is at `path`.
    virtual bool arrived(const std::string& path) const = 0;
};

}  // namespace engine::text
