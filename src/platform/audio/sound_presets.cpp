/*
 * Describes each sound as a recipe of a few enveloped notes and has build() render it. The notes
 * come from tone, chirp and noiseBurst, get their loudness curve from shaped() and, where they do
 * not begin at zero, their start from at(). Only musicLoop sets the clip length itself; the other
 * clips end with their last note.
 */
#include "platform/audio/sound_presets.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth.h"

namespace engine::synth {

namespace {

// Leaves the recipe's other defaults in place: one channel, and a length taken from the notes.
Recipe named(std::string name) {
    Recipe r;
    r.name = std::move(name);
    return r;
}

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles the frequency, so 81 gives 880
// Hz.
float midiHz(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

Note shaped(Note n, float attack, float decay, float sustain, float release) {
    n.envelope = Envelope{attack, decay, sustain, release};
    return n;
}

}  // namespace

std::shared_ptr<const AudioClip> coin(std::string name) {
    Recipe r = named(std::move(name));
    r.notes.push_back(shaped(tone(1318.5f, 0.07f, 0.35f, Wave::square), 0.002f, 0.03f, 0.6f, 0.02f));
    // Starts 0.01 s before the first blip ends, while that one is already in its release, so there
    // is no gap. The clip lasts 0.06 + 0.18 = 0.24 s.
    r.notes.push_back(at(0.06f, shaped(tone(1975.5f, 0.18f, 0.3f, Wave::square), 0.002f, 0.05f, 0.5f, 0.12f)));
    return build(r);
}

std::shared_ptr<const AudioClip> jump(std::string name) {
    Recipe r = named(std::move(name));
    // Sweeps by ratio, so halfway through the pitch is about 381 Hz and not the 440 Hz of a linear
    // sweep.
    r.notes.push_back(shaped(chirp(220, 660, 0.22f, 0.45f, Wave::triangle), 0.005f, 0.05f, 0.7f, 0.08f));
    return build(r);
}

std::shared_ptr<const AudioClip> land(std::string name) {
    Recipe r = named(std::move(name));
    r.notes.push_back(shaped(chirp(180, 60, 0.15f, 0.6f), 0.002f, 0.05f, 0.4f, 0.08f));
    r.notes.push_back(shaped(noiseBurst(0.08f, 0.2f, 900, 200), 0.001f, 0.02f, 0.5f, 0.05f));
    return build(r);
}

std::shared_ptr<const AudioClip> crash(std::string name) {
    Recipe r = named(std::move(name));
    // Together with the saw below, the volumes can add up to 1.2; build() clamps whatever passes
    // full scale.
    r.notes.push_back(shaped(noiseBurst(0.6f, 0.7f, 6000, 300), 0.001f, 0.1f, 0.5f, 0.4f));
    r.notes.push_back(shaped(chirp(160, 40, 0.5f, 0.5f, Wave::saw), 0.002f, 0.1f, 0.6f, 0.3f));
    return build(r);
}

std::shared_ptr<const AudioClip> button(std::string name) {
    Recipe r = named(std::move(name));
    r.notes.push_back(shaped(tone(880, 0.05f, 0.4f, Wave::square), 0.001f, 0.02f, 0.3f, 0.02f));
    // With no second cut-off given, the filter stays at 4000 Hz for the whole click.
    r.notes.push_back(shaped(noiseBurst(0.02f, 0.15f, 4000), 0.001f, 0, 1, 0.015f));
    return build(r);
}

std::shared_ptr<const AudioClip> whoosh(std::string name) {
    Recipe r = named(std::move(name));
    // The slow attack and long release leave full level only from 0.12 s to 0.15 s, so the sound
    // swells and fades as the filter opens.
    r.notes.push_back(shaped(noiseBurst(0.35f, 0.6f, 300, 3500), 0.12f, 0, 1, 0.2f));
    return build(r);
}

std::shared_ptr<const AudioClip> horn(std::string name) {
    Recipe r = named(std::move(name));
    for (float hz : {311.1f, 392.0f}) r.notes.push_back(shaped(tone(hz, 0.5f, 0.25f, Wave::saw), 0.02f, 0.05f, 0.8f, 0.08f));
    return build(r);
}

std::shared_ptr<const AudioClip> siren(std::string name) {
    Recipe r = named(std::move(name));
    r.notes.push_back(shaped(chirp(600, 1200, 0.6f, 0.35f, Wave::triangle), 0.02f, 0, 1, 0.01f));
    // Begins where the first sweep ends, in time and in pitch, and returns to 600 Hz. The short
    // release and attack at the join keep the dip between them brief.
    r.notes.push_back(at(0.6f, shaped(chirp(1200, 600, 0.6f, 0.35f, Wave::triangle), 0.01f, 0, 1, 0.05f)));
    return build(r);
}

std::shared_ptr<const AudioClip> fanfare(std::string name) {
    Recipe r = named(std::move(name));
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        float len = i == 3 ? 0.45f : 0.12f;
        // The notes start at 0, 0.12, 0.24 and 0.36 s, and the long last one ends the clip at 0.81
        // s. Halving the length caps the release of the short notes at 0.06 s, so it does not take
        // up the whole note.
        r.notes.push_back(at(i * 0.12f, shaped(tone(midiHz(notes[i]), len, 0.3f, Wave::square), 0.003f, 0.04f, 0.6f,
                                              std::min(0.1f, len / 2))));
    }
    return build(r);
}

std::shared_ptr<const AudioClip> musicLoop(std::string name, int bars, float bpm) {
    Recipe r = named(std::move(name));
    bars = std::max(1, bars);
    // Keeps a beat between 0.25 s and 1.5 s, which also rules out dividing by zero below.
    bpm = std::clamp(bpm, 40.0f, 240.0f);
    const float beat = 60.0f / bpm;
    // The defaults, 4 bars at 120 bpm, give a beat of 0.5 s and a loop of 8 s.
    r.seconds = bars * 4 * beat;  // exact loop length; every note ends inside it, so nothing is cut at the seam
    // I - V - vi - IV, one chord per bar.
    const int roots[] = {48, 55, 57, 53};
    const bool minor[] = {false, false, true, false};
    for (int bar = 0; bar < bars; ++bar) {
        const int root = roots[bar % 4];
        const float barStart = bar * 4 * beat;
        for (int b = 0; b < 4; ++b) {
            // Bass on every beat, an octave jump on the off beats.
            int bassNote = root - 12 + (b % 2 ? 12 : 0);
            r.notes.push_back(at(barStart + b * beat,
                                 shaped(tone(midiHz(bassNote), beat * 0.9f, 0.3f, Wave::triangle), 0.005f,
                                        0.1f, 0.7f, 0.05f)));
            // Hi-hat on the off beat eighths.
            r.notes.push_back(at(barStart + b * beat + beat / 2,
                                 shaped(noiseBurst(0.05f, 0.08f, 8000), 0.001f, 0.01f, 0.4f, 0.03f)));
        }
        // Semitones above the root: 4 makes the chord major, 3 minor. The first bar plays 60, 64
        // and 67, the third 69, 72 and 76.
        const int third = minor[bar % 4] ? 3 : 4;
        for (int interval : {0, third, 7})
            for (int half = 0; half < 2; ++half)
                r.notes.push_back(at(barStart + half * 2 * beat,
                                     shaped(tone(midiHz(root + 12 + interval), beat * 1.8f, 0.08f, Wave::square),
                                            0.01f, 0.2f, 0.5f, 0.1f)));
    }
    return build(r);
}

}  // namespace engine::synth
