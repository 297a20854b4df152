#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// A time-sorted list of values of one animated channel.
template <class V>
struct Keyframes {
    struct Key {
        float time;
        V value;
    };
    std::vector<Key> keys;

    bool empty() const { return keys.empty(); }
    float lastTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    // Keeps the list sorted; a key at an existing time replaces that key.
    void add(float time, V value) {
        auto it = std::lower_bound(keys.begin(), keys.end(), time,
                                   [](const Key& k, float t) { return k.time < t; });
        if (it != keys.end() && it->time == time)
            it->value = value;
        else
            keys.insert(it, Key{time, value});
    }

    // Value at `time`, holding the first/last value outside the keyed range. `blend(a, b, f)` mixes two
    // neighbouring keys (linear, slerp or a step).
    template <class Blend>
    V sample(float time, Blend blend) const {
        if (time <= keys.front().time) return keys.front().value;
        if (time >= keys.back().time) return keys.back().value;
        auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
        auto prev = next - 1;
        float span = next->time - prev->time;
        float f = span > 0 ? (time - prev->time) / span : 1.0f;
        return blend(prev->value, next->value, f);
    }
};

}  // namespace engine
