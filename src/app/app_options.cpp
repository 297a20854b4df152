/*
 * Turns the command line into an AppOptions, or into an error text. parseOptions walks the
 * arguments once, splits "--flag=value" forms, and checks each value with the small parsers above
 * it before storing it. The first bad argument ends the walk, so options read before it stay set
 * in the result and the caller has to look at the error first. Rules that involve two options are
 * checked after the walk.
 */
#include "app/app_options.h"

#include <charconv>
#include <cmath>

namespace {

// The whole text must be a number: "12x" stops at the x and fails, and so do an empty string, a
// leading plus sign and a value too large for long long.
bool parseInt(const std::string& s, long long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Splits at the first x, so "480x800x2" fails because "800x2" is no number. The range is checked
// in long long before narrowing to int, and w and h are written only when both sides pass, so a
// refused size leaves the defaults alone.
bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    long long a = 0, b = 0;
    if (!parseInt(s.substr(0, x), a) || !parseInt(s.substr(x + 1), b)) return false;
    if (a < 64 || b < 64 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// std::stod throws on text that is no number or is out of range, hence the catch. It also stops
// early at trailing text and accepts "inf" and "nan", which the length and isfinite tests turn
// away. "1e3" is valid and gives 1000.
bool parseSeconds(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out) && out >= 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

// Kept by hand: a new option needs a line here as well as a branch in parseOptions, and the
// default size shown repeats the one in AppOptions.
std::string usageText() {
    return "Usage: zorvik [options]\n"
           "  --headless         run without window, GPU or sound (fixed 1/60 s frames)\n"
           "  --server URL       score and room server (http:// or https://)\n"
           "  --data DIR         where the profile lives (default: the XDG data folder)\n"
           "  --size WxH         window size in pixels (default 480x800)\n"
           "  --language CODE    UI language instead of the system's (e.g. EN, VI, JA)\n"
           "  --autopilot        let the game play itself\n"
           "  --race             with --autopilot: race other players through ONLINE\n"
           "  --record           with --autopilot: record every run into DIR/recordings\n"
           "  --seconds N        quit after N seconds of game time\n"
           "  --seed S           random seed, for repeatable runs\n"
           "  --screenshot FILE  save the last frame as PNG on quit\n"
           "  --demo             show the renderer's self-check scene instead of the game\n"
           "  --ads LIST         local test ads: on, none, fail, or network=ready|none|fail,...\n"
           "                     for the networks video, interstitial, fallback (default on)\n"
           "  --store MODE       local store: open, offline or decline (default open)\n"
           "  --help             show this text\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions r;
    AppOptions& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i], value;
        bool inlineValue = false;
        // Splits at the first equals sign only, so "--ads=video=none" becomes the flag "--ads"
        // with the value "video=none".
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            inlineValue = true;
        }
        // Takes the inline value if there is one, otherwise the next argument, whatever it looks
        // like, and moves i past it so the loop does not read it as a flag. "--data=" counts as
        // having a value, an empty one, which is why some branches test for empty themselves.
        auto needValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) {
                r.error = flag + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        auto noValue = [&]() -> bool {
            if (inlineValue) r.error = flag + " takes no value";
            return !inlineValue;
        };
        if (flag == "--help" || flag == "-h") {
            if (!noValue()) return r;
            o.help = true;
        } else if (flag == "--headless") {
            if (!noValue()) return r;
            o.headless = true;
        } else if (flag == "--autopilot") {
            if (!noValue()) return r;
            o.autopilot = true;
        } else if (flag == "--race") {
            if (!noValue()) return r;
            o.race = true;
        } else if (flag == "--record") {
            if (!noValue()) return r;
            o.record = true;
        } else if (flag == "--demo") {
            if (!noValue()) return r;
            o.demo = true;
        } else if (flag == "--server") {
            if (!needValue()) return r;
            if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0) {
                r.error = "--server wants an http:// or https:// URL, not '" + value + "'";
                return r;
            }
            o.server = value;
        } else if (flag == "--data") {
            if (!needValue()) return r;
            if (value.empty()) {
                r.error = "--data needs a folder";
                return r;
            }
            o.dataDirectory = value;
        } else if (flag == "--size") {
            if (!needValue()) return r;
            if (!parseSize(value, o.width, o.height)) {
                r.error = "--size wants WIDTHxHEIGHT (64 to 16384 each), not '" + value + "'";
                return r;
            }
        } else if (flag == "--language") {
            if (!needValue()) return r;
            if (value.empty() || value.size() > 16) {
                r.error = "--language wants a language code such as EN";
                return r;
            }
            o.language = value;
        } else if (flag == "--seconds") {
            if (!needValue()) return r;
            double s = 0;
            if (!parseSeconds(value, s)) {
                r.error = "--seconds wants a number of seconds, not '" + value + "'";
                return r;
            }
            o.seconds = s;
        } else if (flag == "--seed") {
            if (!needValue()) return r;
            long long s = 0;
            // Parsed as signed, so a seed runs from 0 to the largest long long; the sign test must
            // come before the cast, which would turn -1 into a huge number.
            if (!parseInt(value, s) || s < 0) {
                r.error = "--seed wants a whole number, not '" + value + "'";
                return r;
            }
            o.seed = static_cast<std::uint64_t>(s);
        } else if (flag == "--ads") {
            if (!needValue()) return r;
            if (!engine::parseAdScript(value, o.ads, r.error)) return r;
        } else if (flag == "--store") {
            if (!needValue()) return r;
            if (!engine::parseStoreMode(value, o.store, r.error)) return r;
        } else if (flag == "--screenshot") {
            if (!needValue()) return r;
            if (value.empty()) {
                r.error = "--screenshot needs a file name";
                return r;
            }
            o.screenshot = value;
        } else {
            // Quotes args[i] and not flag, so the message shows the argument as typed, with any
            // inline value.
            r.error = "unknown option '" + args[i] + "'";
            return r;
        }
    }
    // Checked after the loop so that the order of the options does not matter. If both rules are
    // broken, the second message replaces the first.
    if (o.race && !o.autopilot) r.error = "--race is for the autopilot; add --autopilot";
    if (o.record && !o.autopilot) r.error = "--record works with --autopilot (a player presses the record button)";
    return r;
}
