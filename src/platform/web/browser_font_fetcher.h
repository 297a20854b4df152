#pragma once
#include <map>
#include <string>

#include "platform/desktop/text/font_fetcher.h"

namespace engine {

// Fetches font files from the page's server with the browser's fetch: "<folder>/<file name>" next to
// the page, written to the path the font library opens. The download runs between frames; a failed
// one is logged and not tried again (the text keeps its empty boxes). Must outlive its downloads: the
// window's, which lives as long as the page.
class BrowserFontFetcher final : public text::FontFetcher {
public:
    // `folder`: a URL relative to the page, e.g. "fonts".
    explicit BrowserFontFetcher(std::string folder);

    void fetch(const std::string& path) override;
    bool arrived(const std::string& path) const override;

    enum class State { fetching, arrived, failed };
    // For the browser's callbacks.
    void Finished(const std::string& path, State state);

private:
    std::string folder_;
    std::map<std::string, State> files_;
};

}  // namespace engine
