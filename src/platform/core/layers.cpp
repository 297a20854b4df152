/*
 * Keeps a process-wide table of 32 layer names and turns names into indices and bit masks.
 */
#include "platform/core/layers.h"

#include <array>

namespace engine::layers {
namespace {
std::array<std::string, 32>& table() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

int index(std::string_view nm) {
    auto& t = table();
    for (int i = 0; i < 32; ++i)
        if (t[i] == nm) return i;
    // Slot 0 belongs to Default, so new names take the first free slot from 1.
    for (int i = 1; i < 32; ++i)
        if (t[i].empty()) {
            t[i] = std::string(nm);
            return i;
        }
    return -1;
}

const std::string& name(int i) {
    static const std::string empty;
    return i >= 0 && i < 32 ? table()[i] : empty;
}

LayerMask mask(std::initializer_list<std::string_view> names) {
    LayerMask m = 0;
    // A full table gives index -1, which bit() turns into 0.
    for (auto n : names) m |= bit(index(n));
    return m;
}

}  // namespace engine::layers
