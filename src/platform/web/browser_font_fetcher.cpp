/*
 * Downloads a font file into memory and writes it to the path it was asked for, noting the state
 * of each path in a map. fetch() starts the transfer and returns; OnDone later stores the reply
 * and reports through Finished(), after which arrived() can answer true.
 */
#include "platform/web/browser_font_fetcher.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/log.h"

namespace engine {

namespace {

// Carried through the browser as userData; allocated in fetch() and deleted at the end of OnDone.
struct Pending {
    BrowserFontFetcher* fetcher;
    std::string path;
};

// Writes the whole reply where the font library looks for the file; only then does it count as here.
bool Store(const std::string& path, const emscripten_fetch_t* fetch) {
    // A folder that could not be made shows up below, when the stream fails to open.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(fetch->data, static_cast<std::streamsize>(fetch->numBytes));
    // Closing flushes the buffer, so a write that fails late still counts in the result.
    out.close();
    return static_cast<bool>(out);
}

void OnDone(emscripten_fetch_t* fetch) {
    auto* pending = static_cast<Pending*>(fetch->userData);
    // Success and error both land here, so the status decides; an empty reply counts as failed.
    bool ok = fetch->status == 200 && fetch->numBytes > 0;
    if (ok && !Store(pending->path, fetch)) {
        logLine("text: cannot store the fetched font " + pending->path);
        ok = false;
    } else if (!ok) {
        logLine("text: cannot fetch " + std::string(fetch->url) + " (status " + std::to_string(fetch->status) + ")");
    }
    pending->fetcher->Finished(pending->path,
                               ok ? BrowserFontFetcher::State::arrived : BrowserFontFetcher::State::failed);
    delete pending;
    emscripten_fetch_close(fetch);
}

}  // namespace

BrowserFontFetcher::BrowserFontFetcher(std::string folder) : folder_(std::move(folder)) {}

void BrowserFontFetcher::fetch(const std::string& path) {
    // A path already in the map is left alone whatever its state, so repeated calls start one
    // download.
    if (!files_.emplace(path, State::fetching).second) return;
    // Drops the directories: with folder "fonts", the path "/data/text/a.ttf" is requested as
    // "fonts/a.ttf".
    const std::string url = folder_ + "/" + std::filesystem::path(path).filename().string();
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.onsuccess = OnDone;
    attr.onerror = OnDone;
    attr.userData = new Pending{this, path};
    emscripten_fetch(&attr, url.c_str());
}

bool BrowserFontFetcher::arrived(const std::string& path) const {
    const auto found = files_.find(path);
    return found != files_.end() && found->second == State::arrived;
}

void BrowserFontFetcher::Finished(const std::string& path, State state) { files_[path] = state; }

}  // namespace engine
