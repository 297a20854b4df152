/*
 * Registers each player with the mixer for its lifetime and renders its clip on request. The state
 * is a fractional position in clip frames and a playing flag: play() sets them, mixInto() moves
 * them on, and reaching the end, stop() or a new clip clears the flag.
 */
#include "platform/audio/audio_player.h"

#include <cmath>

#include "platform/audio/audio_mixer.h"
#include "platform/core/runtime.h"

namespace engine {

void AudioPlayer::setClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    playing_ = false;
    position_ = 0;
}

void AudioPlayer::play() {
    position_ = 0;
    // A missing or empty clip never starts, so mixInto() has at least one frame to read and wrap
    // around.
    playing_ = clip_ && clip_->frames() > 0;
}

void AudioPlayer::stop() {
    playing_ = false;
    position_ = 0;
}

float AudioPlayer::time() const { return static_cast<float>(position_ / AudioClip::kSampleRate); }

void AudioPlayer::onCreate() { runtime().system<AudioMixer>().add(this); }

void AudioPlayer::onDestroy() {
    if (auto* m = runtime().findSystem<AudioMixer>()) m->remove(this);
}

void AudioPlayer::onShow() {
    if (playOnShow) play();
}

void AudioPlayer::onHide() { stop(); }

void AudioPlayer::mixInto(float* out, int frames, float gain) {
    if (!playing_ || !clip_) return;
    const AudioClip& c = *clip_;
    const auto total = static_cast<double>(c.frames());
    const double step = pitch > 0 ? pitch : 0;
    const float g = gain * volume;
    const bool stereo = c.channels() == 2;
    for (int i = 0; i < frames; ++i) {
        if (position_ >= total) {
            if (!loop) {
                playing_ = false;
                position_ = total;
                return;
            }
            // Keeps the overshoot so the loop stays in time: position 100.5 in a 100-frame clip
            // continues at 0.5.
            position_ = std::fmod(position_, total);
        }
        // Linear interpolation between neighbouring frames; the neighbour past the end is the first
        // frame for a loop and silence otherwise.
        const auto i0 = static_cast<std::size_t>(position_);
        // At position 10.25 the output is three quarters of frame 10 and one quarter of frame 11.
        const float f = static_cast<float>(position_ - static_cast<double>(i0));
        std::size_t i1 = i0 + 1;
        const bool pastEnd = i1 >= c.frames();
        if (pastEnd) i1 = 0;
        for (int ch = 0; ch < 2; ++ch) {
            // A mono clip feeds its single channel to both sides.
            const int src = stereo ? ch : 0;
            float a = c.sample(i0, src);
            float b = pastEnd && !loop ? 0.0f : c.sample(i1, src);
            out[2 * i + ch] += (a + (b - a) * f) * g;
        }
        position_ += step;
    }
    // Catches a clip that ends exactly with this block, so isPlaying() turns false now and not one
    // block later.
    if (!loop && position_ >= total) {
        playing_ = false;
        position_ = total;
    }
}

}  // namespace engine
