#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

// Builds sound clips at start-up from small recipes, so the program ships no sound files.
namespace engine::synth {

enum class Wave { sine, square, triangle, saw, noise };

// Attack, decay to the sustain level, and a release that ends exactly at the end of the note (seconds).
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
    float sustain = 1;
    float release = 0.02f;
};

// One voice of a recipe. For tonal waves the pitch sweeps exponentially from startHz to endHz; for noise
// the two values are the cut-off of a low-pass filter sweeping the same way (0: unfiltered).
struct Note {
    Wave wave = Wave::sine;
    float start = 0;      // seconds into the clip
    float duration = 0.1f;
    float startHz = 440;
    float endHz = -1;     // negative: same as startHz
    float volume = 0.5f;
    float pan = 0;        // -1 left .. 1 right (stereo clips)
    Envelope envelope;
};

struct Recipe {
    std::string name;
    int channels = 1;
    float seconds = -1;  // negative: up to the end of the last note
    std::vector<Note> notes;
};

// Renders the recipe at AudioClip::kSampleRate, summing the notes and clamping to [-1, 1].
std::shared_ptr<const AudioClip> build(const Recipe& recipe);

// Shorthands for single notes.
Note tone(float hz, float seconds, float volume = 0.5f, Wave wave = Wave::sine);
Note chirp(float fromHz, float toHz, float seconds, float volume = 0.5f, Wave wave = Wave::sine);
Note noiseBurst(float seconds, float volume = 0.5f, float lowpassFromHz = 0, float lowpassToHz = -1);
// `note` moved to start at `start` seconds.
Note at(float start, Note note);

}  // namespace engine::synth
