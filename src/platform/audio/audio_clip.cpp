/*
 * Checks the sample layout once, on construction, so that frames() can later divide by channels_
 * without checking.
 */
#include "platform/audio/audio_clip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2)
        throw std::invalid_argument("audio clip " + name_ + ": channels must be 1 or 2, not " +
                                    std::to_string(channels_));
    // Relies on the check above to rule out a zero divisor; five floats in stereo would throw
    // here.
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("audio clip " + name_ + ": sample count is not a whole number of frames");
}

}  // namespace engine
