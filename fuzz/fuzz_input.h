#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Views of libFuzzer's bytes: the whole input as text, or cut into pieces at NUL bytes when a
// target needs several strings (a key and a text, names and values) from one input.
inline std::string_view FuzzText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::vector<std::string_view> SplitAtNul(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\0', start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}
