#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/desktop/text/font_face.h"
#include "platform/desktop/text/font_fetcher.h"

namespace engine::text {

// Where the font files are; tests point these at missing files to check the fallback.
struct FontPaths {
    std::string latinRegular, latinBold;
    std::string arabicRegular, arabicBold;
    std::string cjkRegular, cjkBold;  // .ttc collections: face 0 JP, 1 KR, 2 SC
    static FontPaths system();  // the Debian fonts-noto-core / fonts-noto-cjk files
};

// The faces to try for each character, in order, plus the shaping language.
struct FontChain {
    std::vector<FontFace*> faces;
    std::string language;  // BCP 47 tag, e.g. "ja" or "ar"
    // A font file of this chain still to be fetched (see FontFetcher); empty when all are here.
    std::string awaited;
};

// Turns a font reference ("Title", "Body") and a UI language code into a fallback chain. A reference
// may name its own language after a colon ("Title:CN"), which then replaces the UI language.
// Faces open lazily and stay open; a file that cannot be opened is logged once and skipped. With a
// fetcher, the CJK collections are fetched rather than expected on the device: a chain leaves them out
// (naming them in `awaited`) until they arrive, and refresh() says when one did.
class FontLibrary {
public:
    explicit FontLibrary(FontPaths paths = FontPaths::system(), FontFetcher* fetcher = nullptr);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FontChain resolve(std::string_view reference, std::string_view languageCode);
    // The text to be drawn with `chain` has characters none of its faces has: fetch the awaited file.
    void fetchAwaited(const FontChain& chain);
    // True when a fetched file arrived since the last call: text laid out before it needs redoing.
    bool refresh();

    static int cjkFaceIndex(std::string_view languageCode);  // JP 0, KR 1, CN 2, others 0
    static bool isCjkLanguage(std::string_view languageCode);
    static std::string shapingLanguage(std::string_view languageCode);

private:
    FontFace* open(const std::string& path, int faceIndex);

    FontPaths paths_;
    FontFetcher* fetcher_;
    std::set<std::string> fetching_;  // asked for and not yet arrived
    FT_Library library_ = nullptr;
    struct OpenFace {
        std::string path;
        int index = 0;
        std::unique_ptr<FontFace> face;  // null: unusable
    };
    // A handful of faces, looked up for every text laid out: a short list compared in place.
    std::vector<OpenFace> faces_;
    std::set<std::string> unknownReferences_;
    int nextId_ = 1;
};

}  // namespace engine::text
