/*
 * Turns a font reference and a language code into an ordered chain of open faces. resolve picks
 * the regular or bold files and opens each through open, which keeps the result in faces_ for
 * later calls. A CJK file that has not arrived is left out and named in the chain, and
 * fetchAwaited asks for it once. After refresh reports an arrival, resolve has to be called again,
 * because chains already handed out don't change.
 */
#include "platform/desktop/text/font_library.h"

#include <cctype>
#include <map>

#include "platform/log.h"

namespace engine::text {
namespace {

std::string upper(std::string_view code) {
    std::string out(code);
    // toupper is undefined for negative values, hence the cast to unsigned char first.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

FontPaths FontPaths::system() {
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    const std::string cjk = "/usr/share/fonts/opentype/noto/";
    return FontPaths{noto + "NotoSans-Regular.ttf",       noto + "NotoSans-Bold.ttf",
                     noto + "NotoSansArabic-Regular.ttf", noto + "NotoSansArabic-Bold.ttf",
                     cjk + "NotoSansCJK-Regular.ttc",     cjk + "NotoSansCJK-Bold.ttc"};
}

FontLibrary::FontLibrary(FontPaths paths, FontFetcher* fetcher) : paths_(std::move(paths)), fetcher_(fetcher) {
    if (FT_Init_FreeType(&library_) != 0) {
        // With a null library each open fails, so chains come out empty rather than crashing.
        library_ = nullptr;
        logLine("text: FreeType failed to start; text will not be drawn");
    }
}

FontLibrary::~FontLibrary() {
    // This also ends the life of the face pointers held in any chain.
    faces_.clear();  // faces must go before the library that made them
    if (library_) FT_Done_FreeType(library_);
}

int FontLibrary::cjkFaceIndex(std::string_view languageCode) {
    const std::string code = upper(languageCode);
    if (code == "KR") return 1;
    if (code == "CN") return 2;
    // Other languages use face 0, so their Han characters take the Japanese forms.
    return 0;
}

bool FontLibrary::isCjkLanguage(std::string_view languageCode) {
    const std::string code = upper(languageCode);
    return code == "JP" || code == "KR" || code == "CN";
}

std::string FontLibrary::shapingLanguage(std::string_view languageCode) {
    static const std::map<std::string, std::string> tags{
        {"EN", "en"}, {"RU", "ru"}, {"FR", "fr"}, {"DE", "de"}, {"ES", "es"},      {"PT", "pt"},
        {"SA", "ar"}, {"JP", "ja"}, {"KR", "ko"}, {"CN", "zh-Hans"}, {"VN", "vi"},
    };
    const auto found = tags.find(upper(languageCode));
    return found != tags.end() ? found->second : "en";
}

FontChain FontLibrary::resolve(std::string_view reference, std::string_view languageCode) {
    // "Title:JP" is the title font set for a language of its own, whatever the UI language is.
    if (const std::size_t colon = reference.find(':'); colon != std::string_view::npos) {
        // The language must be cut out first, since the next line shortens reference. "Title:CN"
        // gives "CN" and then "Title".
        languageCode = reference.substr(colon + 1);
        reference = reference.substr(0, colon);
    }
    bool bold = false;
    if (reference == "Title") {
        bold = true;
    } else if (reference != "Body") {
        // A label without a proper font still has to be readable: use the body font and say so once.
        if (unknownReferences_.insert(std::string(reference)).second) {
            logLine("text: unknown font reference \"" + std::string(reference) + "\", using Body");
        }
    }
    FontChain chain;
    chain.language = shapingLanguage(languageCode);
    const int cjkIndex = cjkFaceIndex(languageCode);
    const std::string& cjk = bold ? paths_.cjkBold : paths_.cjkRegular;
    // The order is the preference: a character found in both the Latin and the CJK file is drawn
    // from the Latin one.
    for (auto [path, index] : {std::pair{bold ? paths_.latinBold : paths_.latinRegular, 0},
                               std::pair{bold ? paths_.arabicBold : paths_.arabicRegular, 0}, std::pair{cjk, cjkIndex}}) {
        if (fetcher_ && path == cjk && !fetcher_->arrived(cjk)) {
            // Named for any language, so a caller whose text turns out to need the file can pass
            // the chain to fetchAwaited. Only a CJK language asks for it right away.
            chain.awaited = cjk;
            if (isCjkLanguage(languageCode)) fetchAwaited(chain);
            continue;
        }
        if (FontFace* face = open(path, index)) chain.faces.push_back(face);
    }
    return chain;
}

void FontLibrary::fetchAwaited(const FontChain& chain) {
    // The insert both tests and records the request, so repeated calls while a file is on its way
    // start nothing new. It comes last so that an empty path is never recorded.
    if (!fetcher_ || chain.awaited.empty() || !fetching_.insert(chain.awaited).second) return;
    logLine("text: fetching " + chain.awaited);
    fetcher_->fetch(chain.awaited);
}

bool FontLibrary::refresh() {
    bool any = false;
    // Entries exist only when there is a fetcher, so the loop needs no null check.
    for (auto it = fetching_.begin(); it != fetching_.end();) {
        if (fetcher_->arrived(*it)) {
            any = true;
            // Removing the entry makes each arrival count once.
            it = fetching_.erase(it);
        } else {
            ++it;
        }
    }
    return any;
}

FontFace* FontLibrary::open(const std::string& path, int faceIndex) {
    // Failed files are found here too and return null, so they are neither retried nor logged
    // again.
    for (const OpenFace& open : faces_)
        if (open.index == faceIndex && open.path == path) return open.face.get();
    FT_Face face = nullptr;
    if (!library_ || FT_New_Face(library_, path.c_str(), faceIndex, &face) != 0) {
        logLine("text: cannot open font " + path + " face " + std::to_string(faceIndex) + "; skipped");
        faces_.push_back({path, faceIndex, nullptr});
        return nullptr;
    }
    // FreeType may leave either name null.
    std::string name = std::string(face->family_name ? face->family_name : "?") + " " +
                       (face->style_name ? face->style_name : "?");
    auto owned = std::make_unique<FontFace>(nextId_++, std::move(name), face);
    // Taken before the move. The face lives on the heap, so the pointer stays valid when faces_
    // grows.
    FontFace* raw = owned.get();
    faces_.push_back({path, faceIndex, std::move(owned)});
    return raw;
}

}  // namespace engine::text
