/*
 * Converts profile values to and from the short texts kept in the store. Floats go through
 * RoundHalfEven to become integer text, and lists become one string with ";" between items.
 */
#include "state/profile_codec.h"

#include <cmath>
#include <limits>

#include "state/modules.h"

namespace ProfileCodec {

// Both range checks are negated comparisons, so NaN fails the first and returns the int minimum.
int RoundHalfEven(double v) {
    // Stored texts near the int limits decode to values that would overflow the cast: keep them in range.
    if (!(v > -2147483648.0)) return std::numeric_limits<int>::min();
    if (!(v < 2147483647.0)) return std::numeric_limits<int>::max();
    double r = std::floor(v);
    double diff = v - r;
    // Halves move up only from an odd floor: 2.5 stays 2, 3.5 becomes 4, and -2.5 has floor -3 and
    // becomes -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    return static_cast<int>(r);
}

std::string FloatAsInt(float v) { return std::to_string(RoundHalfEven(v)); }

std::string EncodeFixed(float v) { return std::to_string(RoundHalfEven(static_cast<double>(v) * 1000.0)); }

float DecodeFixed(const std::string& text) {
    if (!text.empty() && text[0] == '-') {
        std::string digits;
        for (char c : text)
            if (c != '-') digits += c;
        return -static_cast<float>(Modules::IntParseFast(digits)) / 1000.0f;
    }
    return static_cast<float>(Modules::IntParseFast(text)) / 1000.0f;
}

// Items must not contain ";", or SplitList cuts them apart.
std::string JoinList(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ';';
        out += items[i];
    }
    return out;
}

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == ';') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last piece has no ";" after it; this also makes empty text give one empty item, not an
    // empty list.
    out.push_back(cur);
    return out;
}

}  // namespace ProfileCodec
