/*
 * Turns a recipe into a clip: build() fixes the length, render() adds each note into one shared
 * buffer, and the sum is clamped at the end. For each frame of a note, sweep() gives the pitch or
 * cut-off, waveAt() or the noise generator the raw value, and envelopeAt() the loudness. Notes
 * only add to the buffer, so they may overlap freely.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/core/math.h"

namespace engine::synth {

namespace {

float envelopeAt(const Envelope& e, float t, float duration) {
    float level;
    if (e.attack > 0 && t < e.attack)
        level = t / e.attack;
    else if (e.decay > 0 && t < e.attack + e.decay)
        level = lerp(1.0f, e.sustain, (t - e.attack) / e.decay);
    else
        level = e.sustain;
    // The release scales whatever level the earlier stages gave, so it also works on a note too
    // short to reach its sustain. With sustain 0.6 and release 0.02, the level 0.01 s before the
    // end is 0.3.
    float untilEnd = duration - t;
    if (e.release > 0 && untilEnd < e.release) level *= std::max(0.0f, untilEnd / e.release);
    return level;
}

float sweep(float from, float to, float f) {
    if (to < 0 || to == from) return from;
    // Equal time steps multiply the pitch by equal factors. That needs both ends above zero; a
    // sweep from or to 0 falls through to the linear one.
    if (from > 0 && to > 0) return from * std::pow(to / from, f);
    return lerp(from, to, f);
}

float waveAt(Wave w, double phase) {  // phase in cycles
    double p = phase - std::floor(phase);
    switch (w) {
    case Wave::sine: return static_cast<float>(std::sin(p * 2.0 * 3.14159265358979));
    case Wave::square: return p < 0.5 ? 1.0f : -1.0f;
    case Wave::triangle: return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::saw: return static_cast<float>(2.0 * p - 1.0);
    case Wave::noise: return 0;
    }
    return 0;
}

void render(const Note& n, int channels, std::vector<float>& out) {
    const int rate = AudioClip::kSampleRate;
    const std::size_t frames = out.size() / static_cast<std::size_t>(channels);
    const auto first = static_cast<std::size_t>(std::max(0.0f, n.start) * rate);
    const auto count = static_cast<std::size_t>(std::max(0.0f, n.duration) * rate);
    const float pan = std::clamp(n.pan, -1.0f, 1.0f);
    const float gains[2] = {channels == 2 ? std::min(1.0f, 1.0f - pan) : 1.0f, std::min(1.0f, 1.0f + pan)};
    double phase = 0;
    float filtered = 0;
    // The seed depends only on the start frame, so noise notes that start together share the same
    // random sequence.
    std::uint32_t noise = 0x1234567u + static_cast<std::uint32_t>(first);  // repeatable per note
    for (std::size_t i = 0; i < count && first + i < frames; ++i) {
        float t = static_cast<float>(i) / rate;
        // Runs from 0 on the first frame to exactly 1 on the last; a one-frame note would
        // otherwise divide by zero.
        float f = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        float hz = sweep(n.startHz, n.endHz, f);
        float v;
        if (n.wave == Wave::noise) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // The top 24 bits fit a float exactly and map to the range from -1 up to just below 1.
            float white = static_cast<float>(noise >> 8) * (2.0f / 16777216.0f) - 1.0f;
            if (hz > 0) {
                // One-pole low-pass; the cut-off sweep is what makes a burst sound like a whoosh.
                float a = 1.0f - std::exp(-2.0f * kPi * hz / rate);
                filtered += a * (white - filtered);
                v = filtered;
            } else {
                v = white;
            }
        } else {
            v = waveAt(n.wave, phase);
            // Adding up the phase frame by frame keeps the wave continuous while the pitch
            // changes.
            phase += static_cast<double>(hz) / rate;
        }
        v *= n.volume * envelopeAt(n.envelope, t, n.duration);
        float* frame = &out[(first + i) * static_cast<std::size_t>(channels)];
        // Panning only turns down the far side: pan 0.5 gives 0.5 left and 1 right.
        for (int c = 0; c < channels; ++c) frame[c] += v * gains[c];
    }
}

}  // namespace

std::shared_ptr<const AudioClip> build(const Recipe& recipe) {
    // Has to come before rendering, which divides by the channel count and has gains for two
    // channels only.
    if (recipe.channels != 1 && recipe.channels != 2)
        throw std::invalid_argument("sound recipe " + recipe.name + ": channels must be 1 or 2");
    float seconds = recipe.seconds;
    if (seconds < 0) {
        seconds = 0;
        // The latest end counts, not the last note in the list; a recipe without notes gives an
        // empty clip.
        for (const auto& n : recipe.notes) seconds = std::max(seconds, n.start + n.duration);
    }
    const auto frames = static_cast<std::size_t>(std::lround(seconds * AudioClip::kSampleRate));
    std::vector<float> samples(frames * static_cast<std::size_t>(recipe.channels), 0.0f);
    for (const auto& n : recipe.notes) render(n, recipe.channels, samples);
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return std::make_shared<const AudioClip>(recipe.name, recipe.channels, std::move(samples));
}

Note tone(float hz, float seconds, float volume, Wave wave) {
    Note n;
    n.wave = wave;
    n.duration = seconds;
    n.startHz = hz;
    n.volume = volume;
    return n;
}

Note chirp(float fromHz, float toHz, float seconds, float volume, Wave wave) {
    Note n = tone(fromHz, seconds, volume, wave);
    n.endHz = toHz;
    return n;
}

Note noiseBurst(float seconds, float volume, float lowpassFromHz, float lowpassToHz) {
    Note n = tone(lowpassFromHz, seconds, volume, Wave::noise);
    n.endHz = lowpassToHz;
    return n;
}

Note at(float start, Note note) {
    note.start = start;
    return note;
}

}  // namespace engine::synth
