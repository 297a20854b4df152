/*
 * Sums the active players into one stereo block, clamps it and shows it to the tap. The same mix()
 * serves an output that pulls blocks and the headless frame update, which derives the block size
 * from real time.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_player.h"

namespace engine {

namespace {
constexpr int kScratchFrames = 1024;
}  // namespace

void AudioMixer::mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + static_cast<std::size_t>(frames) * kChannels, 0.0f);
    const float gain = std::max(0.0f, masterVolume);
    players_.forEach([&](AudioPlayer& p) {
        if (p.isActive()) p.mixInto(out, frames, gain);
    });
    // Several loud players add up past full scale; clip here rather than let the device wrap.
    for (float* s = out; s != out + static_cast<std::size_t>(frames) * kChannels; ++s) *s = std::clamp(*s, -1.0f, 1.0f);
    if (tap_) tap_(out, frames);
}

void AudioMixer::frameUpdate(float) {
    if (drivenByOutput_) return;
    owedFrames_ += static_cast<double>(rt_.time().realDelta) * AudioClip::kSampleRate;
    auto frames = static_cast<long>(std::floor(owedFrames_));
    // Carries the fraction of a frame over, so rounding down loses no time: 480.48 owed frames mix
    // 480 and keep 0.48.
    owedFrames_ -= static_cast<double>(frames);
    if (frames <= 0) return;
    if (scratch_.empty()) scratch_.resize(static_cast<std::size_t>(kScratchFrames) * kChannels);
    while (frames > 0) {
        // 2500 frames go out as 1024, 1024 and 452.
        int n = static_cast<int>(std::min<long>(frames, kScratchFrames));
        mix(scratch_.data(), n);
        frames -= n;
    }
}

}  // namespace engine
