#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Sound as float PCM at the output device's rate, mono or stereo (interleaved). Clips are made at the
// device rate so nothing is resampled on the way out except for pitch.
class AudioClip {
public:
    static constexpr int kSampleRate = 48000;

    // Throws std::invalid_argument unless channels is 1 or 2 and samples holds whole frames.
    AudioClip(std::string name, int channels, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    float length() const { return static_cast<float>(frames()) / kSampleRate; }
    const std::vector<float>& samples() const { return samples_; }
    float sample(std::size_t frame, int channel) const {
        return samples_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
    }

private:
    std::string name_;
    int channels_;
    std::vector<float> samples_;
};

}  // namespace engine
